// The memory image a run reports (for the programming log's hash), and a write that sends a
// changed copy of the document, as programming a row of radios does.

#include <gtest/gtest.h>

#include <algorithm>

#include "codec/image_codec.h"
#include "codec/memory_map.h"
#include "run_fixture.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using model::Option;

// Fixture whose two helpers cut equal-length byte vectors from the fake radio's memory and from a
// reported image, so a block can be compared with EXPECT_EQ and its address printed when it
// differs.
class RunImageTest : public testing::RunFixture {
protected:
    // Copies `count` bytes starting at `address` straight from the fake radio's memory, so
    // `address + count` must lie within that memory.
    std::vector<std::uint8_t> radioBytes(std::uint16_t address, std::size_t count) const {
        const auto start = bench.radio.memory.begin() + address;
        return {start, start + static_cast<std::ptrdiff_t>(count)};
    }
    // Reads through the image's own `read` and copies the result into a vector, the same type
    // radioBytes returns.
    static std::vector<std::uint8_t> imageBytes(const codec::MemoryImage& image,
                                                std::uint16_t address, std::size_t count) {
        const auto bytes = image.read(address, count);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(RunImageTest, AWriteReportsTheImageItMeantToLeaveAndAReadTheOneItReceived) {
    document = testing::richCodeplug();
    const RunOutcome written = run(RunMode::Write);
    ASSERT_TRUE(written.ok()) << written.description;
    ASSERT_TRUE(written.image);
    // The start channel is chosen from a copy, so `document` itself is what goes into the encode
    // that the write's image is checked against.
    model::Codeplug startedAt = document;
    const std::string startChannel = chooseStartChannel(startedAt);
    EXPECT_EQ(*written.image, codec::encode(document, startChannel).image);

    const RunOutcome read = run(RunMode::Read);
    ASSERT_TRUE(read.ok()) << read.description;
    ASSERT_TRUE(read.image);
    // One sample block from each region: band block, channel 1's slot, channel 128's 8-byte name
    // slot, and the DTMF, password and ID blocks. Name slots are 8 bytes and the rest 16.
    for (const auto& [address, size] : {std::pair{codec::kBandBlockAddress, 16},
                                        {codec::channelSlotAddress(1), 16},
                                        {codec::nameSlotAddress(128), 8},
                                        {codec::kDtmfBlockAddress, 16},
                                        {codec::kPasswordBlockAddress, 16},
                                        {codec::kIdBlockAddress, 16}}) {
        // The sizes in the pair list are int literals, so they are cast to the helpers' size_t.
        const auto count = static_cast<std::size_t>(size);
        EXPECT_EQ(imageBytes(*read.image, address, count), radioBytes(address, count)) << address;
    }
    // Never read: as erased memory.
    EXPECT_EQ(imageBytes(*read.image, codec::clearedBlockAddress(0), 16),
              std::vector<std::uint8_t>(16, 0xFF));
}

// The fake radio answers this read request with "0102" both times it is asked. The run must end as
// LinkFailed and report no image.
TEST_F(RunImageTest, AFailedReadHasNoImage) {
    bench.radio.answer("5203005010", {"0102", "0102"});
    const RunOutcome outcome = run(RunMode::Read);
    EXPECT_EQ(outcome.failure, RunFailure::LinkFailed);
    EXPECT_FALSE(outcome.image);
}

// A RadioSession is driven directly rather than through run(), so a write adjustment can be set
// between open and run.
TEST_F(RunImageTest, AnAdjustedWriteSendsTheChangedCopyAndLeavesTheDocument) {
    document = testing::richCodeplug();
    const model::Codeplug before = document;
    RadioSession session(bench.ports, bench.waiter, document);
    ASSERT_TRUE(session.open(RunMode::Write, options).ok());
    session.setWriteAdjustment(
        [](model::Codeplug& copy) { copy.settings.setText(Option::Private, "1001"); });
    const RunOutcome outcome = session.run();
    ASSERT_TRUE(outcome.ok()) << outcome.description;

    // The adjustment edits only the copy being sent, so `document` still matches the snapshot
    // taken before the run.
    EXPECT_EQ(testing::differences(document, before), "");
    // Both the radio's memory and the run's image, decoded, carry the adjusted Private text.
    model::Codeplug radio = codec::decode(codec::MemoryImage(bench.radio.memory), {});
    EXPECT_EQ(radio.settings.text(Option::Private), "1001");
    EXPECT_EQ(codec::decode(*outcome.image, {}).settings.text(Option::Private), "1001");

    // A change the radio cannot take sends nothing.
    const std::size_t framesBefore = bench.radio.frames().size();
    // Same session, a second run: "12E" is a Private text the encoder rejects, so the run fails as
    // NotWritable and the fake radio logs no new frame.
    session.setWriteAdjustment(
        [](model::Codeplug& copy) { copy.settings.setText(Option::Private, "12E"); });
    EXPECT_EQ(session.run().failure, RunFailure::NotWritable);
    EXPECT_EQ(bench.radio.frames().size(), framesBefore);
}

}  // namespace
}  // namespace hm3300::link
