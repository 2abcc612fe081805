#include "compare/image_compare.h"

#include <gtest/gtest.h>

#include <array>

#include "codec/memory_map.h"
#include "test_codeplugs.h"

namespace hm3300::compare {
namespace {

using link::testing::richCodeplug;
using model::ChannelField;
using model::Option;
using Kind = Difference::Kind;

class ImageCompareTest : public ::testing::Test {
protected:
    ImageCompareTest() : write(codec::encode(written, "01")), radio(write.image) {}

    std::vector<Difference> differences() const { return compareImages(write, radio, written); }
    void flip(std::uint16_t address, std::uint8_t bits = 0x01) {
        const std::array<std::uint8_t, 1> byte{
            static_cast<std::uint8_t>(radio.bytes()[address] ^ bits)};
        radio.write(address, byte);
    }
    // The radio holds what it held before the block at `address` was written: erased memory.
    void lose(std::uint16_t address, std::size_t size) {
        radio.write(address, codec::Bytes(size, 0xFF));
    }

    model::Codeplug written = richCodeplug();
    codec::ImageWrite write;
    codec::MemoryImage radio;
};

TEST_F(ImageCompareTest, TheImageTheWriteLeftHasNoDifferences) {
    EXPECT_TRUE(differences().empty());
}

// What the write does not send, and the start channel the radio moves itself, may differ.
TEST_F(ImageCompareTest, BytesTheWriteDoesNotSendAndTheStartChannelAreNotCompared) {
    radio.write(codec::kBandBlockAddress, codec::Bytes(16, 0x12));
    radio.write(codec::kDtmfBlockAddress + codec::kDtmfBlockWriteSize, codec::Bytes(5, 0x00));
    radio.write(codec::kPasswordBlockAddress + 6, codec::Bytes(10, 0x00));
    radio.write(0x0000, codec::Bytes(16, 0x00));
    radio.write(0x0F00, codec::Bytes(256, 0x00));
    flip(codec::kOptionBlockAddress);
    EXPECT_TRUE(differences().empty());

    written.settings.setFlag(Option::ChangePassword, false);
    write = codec::encode(written, "01");
    radio = write.image;
    radio.write(codec::kPasswordBlockAddress, codec::Bytes(6, 0x01));
    EXPECT_TRUE(differences().empty());
}

TEST_F(ImageCompareTest, AChangedByteIsNamedByTheFieldItChanges) {
    flip(codec::channelSlotAddress(2) + 8, 0x03);  // the receive tone's code: D023I -> another
    flip(codec::nameSlotAddress(2));               // another first letter of "POLICE"
    flip(codec::kOptionBlockAddress + 3);          // squelch 9 -> 8
    flip(codec::callBlockAddress(1) + 8);          // Call3's first digits
    const std::vector<Difference> found = differences();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].kind, Kind::ChannelField);
    EXPECT_EQ(found[0].channel, 2);
    EXPECT_EQ(found[0].field, ChannelField::RxTone);
    EXPECT_TRUE(found[0].left.channel.rxTone.is(*model::Tone::fromIndex(160)));  // D023I
    EXPECT_NE(found[0].right.channel.rxTone, found[0].left.channel.rxTone);
    EXPECT_EQ(found[1].field, ChannelField::Alias);
    EXPECT_EQ(found[1].left.channel.alias, "POLICE");
    EXPECT_EQ(found[1].right.channel.alias.substr(1), "OLICE");
    EXPECT_EQ(found[2].kind, Kind::Option);
    EXPECT_EQ(found[2].option, Option::Squelch);
    EXPECT_EQ(found[2].left.number, 9);
    EXPECT_EQ(found[2].right.number, 8);
    EXPECT_EQ(found[3].option, Option::Call3);
}

TEST_F(ImageCompareTest, ALostChannelIsAChannelTheRadioDoesNotHold) {
    lose(codec::channelSlotAddress(5), 16);
    lose(codec::nameSlotAddress(5), 8);
    const std::vector<Difference> found = differences();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].kind, Kind::Channel);
    EXPECT_EQ(found[0].channel, 5);
    EXPECT_EQ(found[0].left.channel, written.channels.row(5));
    EXPECT_FALSE(found[0].right.channel.exists());
}

// A byte no field reads is named by its address, and both values.
TEST_F(ImageCompareTest, AByteNoFieldReadsIsNamedByItsAddress) {
    flip(codec::channelSlotAddress(1) + 12);
    flip(codec::clearedBlockAddress(3) + 15);
    const std::vector<Difference> found = differences();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (Difference{.kind = Kind::Byte,
                                    .address = codec::channelSlotAddress(1) + 12,
                                    .left = {.number = 0xFF},
                                    .right = {.number = 0xFE}}));
    EXPECT_EQ(found[1].address, codec::clearedBlockAddress(3) + 15);
}

// A byte that changes a field and one beside it that changes nothing the decoder reads: the
// field names the first; the second is named by its address.
TEST_F(ImageCompareTest, AFieldAndAConstantByteOfOneBlockAreNamedApart) {
    flip(codec::kOptionBlockAddress + 3);
    flip(codec::kOptionBlockAddress + 1);
    const std::vector<Difference> found = differences();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].option, Option::Squelch);
    EXPECT_EQ(found[1].kind, Kind::Byte);
    EXPECT_EQ(found[1].address, codec::kOptionBlockAddress + 1);
}

}  // namespace
}  // namespace hm3300::compare
