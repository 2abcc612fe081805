/*
 * Tests the image codec in both directions. `encode` of a rich codeplug gives the list of blocks
 * to send, in the radio's order, and a memory image. `decode` of an image over a base codeplug
 * rebuilds the codeplug. Before the round trip is compared, the image gets the band block only the
 * radio holds, and the base gets the password flag the radio does not carry.
 */
#include "codec/image_codec.h"

#include <gtest/gtest.h>

#include "codec/memory_map.h"
#include "support/channel_texts.h"
#include "test_codeplugs.h"

namespace hm3300::codec {
namespace {

using link::testing::richCodeplug;
using link::testing::valueTexts;
using model::Option;

TEST(ImageCodec, AWriteSendsEveryBlockOnceInTheOrderOfTheRadio) {
    model::Codeplug codeplug = richCodeplug();
    const ImageWrite write = encode(codeplug, "01");
    // 274 blocks with the password flag set; clearing the flag drops exactly one.
    ASSERT_EQ(write.blocks.size(), 274u);
    EXPECT_EQ(write.blocks[0], (Block{0x0010, 16}));
    EXPECT_EQ(write.blocks[1], (Block{0x0810, 8}));
    EXPECT_EQ(write.blocks[255], (Block{0x0C08, 8}));
    EXPECT_EQ(write.blocks[256], (Block{kOptionBlockAddress, 16}));
    EXPECT_EQ(write.blocks[257], (Block{kDtmfBlockAddress, 11}));
    EXPECT_EQ(write.blocks[271], (Block{kPasswordBlockAddress, 6}));
    EXPECT_EQ(write.blocks.back(), (Block{kCodeBlockAddress, 16}));
    // What no block sends stays erased.
    EXPECT_EQ(write.image.read(0x0000, 16)[0], 0xFF);
    // The band block is not among the blocks sent, so its bytes in the image stay 0xFF.
    EXPECT_EQ(write.image.read(kBandBlockAddress, 16)[0], 0xFF);

    codeplug.settings.setFlag(Option::ChangePassword, false);
    const ImageWrite withoutPassword = encode(codeplug, "01");
    EXPECT_EQ(withoutPassword.blocks.size(), 273u);
    for (const Block& block : withoutPassword.blocks) {
        // The block that goes missing is the password block.
        EXPECT_NE(block.address, kPasswordBlockAddress);
    }
}

TEST(ImageCodec, AnImageDecodesToTheCodeplugItWasEncodedFrom) {
    const model::Codeplug codeplug = richCodeplug();
    ImageWrite write = encode(codeplug, "01");
    // The band block the radio holds.
    write.image.write(kBandBlockAddress,
                      std::vector<std::uint8_t>{0x47, 0x00, 0x40, 0x00, 0x47, 0x00, 0x40, 0x00,
                                                0x17, 0x40, 0x13, 0x60, 0x17, 0x40, 0x13, 0x60});
    // A default base, so what matches `codeplug` after decoding must have come from the image.
    model::Codeplug base;
    // The radio does not carry whether a write changes the password.
    base.settings.setFlag(Option::ChangePassword, true);
    const model::Codeplug decoded = decode(write.image, base);
    // An empty differences text means the two codeplugs match.
    EXPECT_EQ(link::testing::differences(decoded, codeplug), "");
}

TEST(ImageCodec, AnErasedBandBlockLeavesTheBandListsAndAnErasedImageNoChannel) {
    model::Codeplug base = richCodeplug();
    const model::BandLists bands = base.bands;
    // A default `MemoryImage` is the erased image of the test's name, so the base's band lists
    // survive the decode.
    const model::Codeplug decoded = decode(MemoryImage(), base);
    EXPECT_EQ(decoded.bands, bands);
    EXPECT_EQ(decoded.channels.channelCount(), 0);
    // A slot without a voice mode leaves the channel's own.
    EXPECT_EQ(fieldTextOf(decoded.channels.row(2), model::ChannelField::VoiceMode),
              fieldTextOf(base.channels.row(2), model::ChannelField::VoiceMode));
}

}  // namespace
}  // namespace hm3300::codec
