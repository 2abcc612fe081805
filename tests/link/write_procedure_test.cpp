/*
 * Checks the write procedure frame by frame against the fake radio on the shared run fixture. A
 * full write is expected to send the band-block read, then each channel's slot and name, then the
 * option, DTMF, call, cleared, password, ID and code blocks, each expected frame built from the
 * same codec encoders the procedure uses. The other cases script refusals, silences, busy replies
 * and a stop request through the fake radio's prefix-matched answers. They then check the step
 * reported, the frames counted by prefix and the progress count: one step per channel and one per
 * later block, with the gauge reaching 148 at the end.
 */
#include "link/write_procedure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "codec/blocks.h"
#include "codec/channel_slot.h"
#include "codec/memory_map.h"
#include "link/exchange.h"
#include "link/frame.h"
#include "link/link_trace.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using namespace codec;

// Turns hex text into bytes; `value()` assumes the text parses.
Bytes bytesOf(std::string_view hex) {
    return hexTextToBytes(hex).value();
}

using model::ChannelField;
using model::Option;
using ::testing::HasSubstr;
using testing::newChannel;
using testing::valueTexts;

// Prefixes of the write frames for channel 5's slot and alias. The fake radio's scripted answers
// match frames by prefix, so these pick out exactly those two writes.
const std::string kChannel5Slot = "57120050";
const std::string kChannel5Alias = "570A0830";
const std::string kRefusal = "0601";

using testing::withChecksum;

class WriteTest : public testing::RunFixture {
protected:
    // Counts every frame with the prefix over the whole run, retries included.
    std::size_t sent(const std::string& prefix) const {
        return bench.radio.framesStartingWith(prefix).size();
    }
    // The frames after the ready request, end command excluded.
    std::vector<std::string> procedureFrames() const {
        // Drops the first two frames (handshake and ready request) and the final end command, so
        // at least three frames must have been sent.
        const auto& frames = bench.radio.frames();
        return {frames.begin() + 2, frames.end() - 1};
    }
};

TEST_F(WriteTest, AFullWriteSendsEveryBlockInOrder) {
    document = testing::richCodeplug();
    const RunOutcome outcome = run(RunMode::Write);
    ASSERT_TRUE(outcome.ok()) << outcome.description;

    const model::RadioSettings& s = document.settings;
    // The band block read is the only read, and it comes before any write.
    std::vector<std::string> expected{withChecksum("52030CC010")};
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const model::Channel& row = document.channels.row(channel);
        expected.push_back(withChecksum(
            writeRequest(channelSlotAddress(channel), bytesOf(codec::encodeChannelSlot(row)))));
        expected.push_back(withChecksum(
            writeRequest(nameSlotAddress(channel),
                         bytesOf(codec::encodeNameSlot(fieldTextOf(row, ChannelField::Alias))))));
    }
    expected.push_back(withChecksum("57120C80" + toHexText(encodeOptionBlock(s, "01"))));
    expected.push_back(withChecksum("570D0C90" + toHexText(encodeDtmfBlock(s))));
    for (int block = 0; block < kCallBlockCount; ++block) {
        expected.push_back(
            withChecksum(writeRequest(callBlockAddress(block), encodeCallBlock(block, s))));
    }
    for (int block = 0; block < kClearedBlockCount; ++block) {
        expected.push_back(withChecksum(writeRequest(clearedBlockAddress(block), Bytes(16, 0xFF))));
    }
    // Sent only because richCodeplug turns ChangePassword on; the empty-document test sends no
    // frame with this prefix.
    expected.push_back(withChecksum("57080CD0020406080100"));
    expected.push_back(withChecksum("57120E00" + toHexText(encodeIdBlock(s))));
    expected.push_back(withChecksum("57120E80" + toHexText(encodeCodeBlock(s))));
    EXPECT_EQ(procedureFrames(), expected);

    EXPECT_EQ(sent("52"), 1u);
    // 128 slots + 128 names + option + DTMF + 5 call blocks + 8 cleared blocks + password + ID +
    // code = 274.
    EXPECT_EQ(sent("57"), 274u);
    // 128 channel steps, then one step each for option, DTMF, 5 call, 8 cleared, password, ID and
    // code blocks, gives 145.
    EXPECT_EQ(progressCount, 145);
    // The last counted step shows 145 of 148, and the final step fills the gauge to 148.
    EXPECT_EQ(gauge[gauge.size() - 2], std::make_pair(145, 148));
    EXPECT_EQ(gauge.back(), std::make_pair(148, 148));
}

TEST_F(WriteTest, AnEmptyDocumentIsWrittenAsErasedSlotsWithoutThePassword) {
    const RunOutcome outcome = run(RunMode::Write);
    ASSERT_TRUE(outcome.ok()) << outcome.description;

    EXPECT_EQ(sent("57"), 273u);
    EXPECT_EQ(sent("57080CD0"), 0u);
    // Frames with this length prefix: 128 channel slots, the option block, 5 call blocks, 8
    // cleared blocks, and the ID and code blocks.
    EXPECT_EQ(sent("5712"), 128u + 1 + 5 + 8 + 2);
    EXPECT_EQ(bench.radio.framesStartingWith("57120010")[0],
              withChecksum("57120010" + std::string(32, 'F')));
    EXPECT_EQ(bench.radio.framesStartingWith("570A0810")[0],
              withChecksum("570A08100F0F0F0F0F0FFFFF"));
    EXPECT_TRUE(bench.radio.framesStartingWith("57120C80")[0].starts_with("57120C80FF"));
    // One fewer than the full write, because no password block is sent.
    EXPECT_EQ(progressCount, 144);
    EXPECT_THAT(gaugeValues(), ::testing::Contains(144));
    EXPECT_EQ(gauge.back(), std::make_pair(148, 148));
}

TEST_F(WriteTest, AChannelSlotRefusedOnceIsSentAgain) {
    bench.radio.answer(kChannel5Slot, {kRefusal});
    EXPECT_TRUE(run(RunMode::Write).ok());
    EXPECT_EQ(sent(kChannel5Slot), 2u);
}

// A refusal followed by silence: the retry is the last frame before the end command, and only
// channels 1 to 4 were counted.
TEST_F(WriteTest, AChannelSlotRefusedTwiceEndsTheWrite) {
    bench.radio.answer(kChannel5Slot, {kRefusal, ""});
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "channel 5 slot");
    EXPECT_EQ(outcome.received, "");
    EXPECT_EQ(sent(kChannel5Slot), 2u);
    EXPECT_EQ(procedureFrames().back(), bench.radio.framesStartingWith(kChannel5Slot).back());
    EXPECT_EQ(bench.radio.frames().back(), testing::kEndFrame);
    EXPECT_EQ(progressCount, 4);
}

// A refused alias is not retried and the remaining channels are still written (256 frames), but
// nothing after the alias of the last channel is sent. The write then fails naming the first
// refusal.
TEST_F(WriteTest, ARefusedAliasStillWritesEveryChannelButNoLaterBlock) {
    bench.radio.answer(kChannel5Alias, {kRefusal});
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "alias of channel 5");
    EXPECT_EQ(outcome.received, kRefusal);
    EXPECT_EQ(sent(kChannel5Alias), 1u);
    EXPECT_EQ(sent("57"), 256u);
    EXPECT_EQ(procedureFrames().back().substr(0, 8), "570A0C08");
    EXPECT_EQ(progressCount, 128);
}

// Progress 129 counts the refused option block itself after the 128 channels, and the DTMF block
// is never sent.
TEST_F(WriteTest, ARefusedOptionBlockStillCountsAndStopsTheWrite) {
    bench.radio.answer("57120C80", {kRefusal});
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "option block");
    EXPECT_EQ(sent("570D0C90"), 0u);
    EXPECT_EQ(progressCount, 129);
}

// Progress 135 counts all five call blocks, so the write goes on past the refusal to the last call
// block and stops there.
TEST_F(WriteTest, ARefusedCallBlockStillSendsTheOtherCallBlocks) {
    bench.radio.answer("57120D90", {kRefusal});
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "call block 1");
    EXPECT_EQ(sent("57120D8"), 1u);
    EXPECT_EQ(sent("57120DC"), 1u);
    EXPECT_EQ(sent("57120D0"), 0u);
    EXPECT_EQ(progressCount, 135);
}

// The code block is the last block, and even on failure the gauge ends full.
TEST_F(WriteTest, ARefusedCodeBlockFillsTheGaugeAndFails) {
    bench.radio.answer("57120E80", {kRefusal});
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "code block");
    EXPECT_EQ(gauge.back(), std::make_pair(148, 148));
}

// Two busy replies cost two resends, and the third send succeeds. On a second bench an endless
// stream of busy replies stops after kMaxBusyReplies sends of the ID block, is reported as a
// refusal, and the code block is never sent.
TEST_F(WriteTest, BusyRepliesRepeatTheFrameAndAnEndlessStormIsARefusal) {
    bench.radio.answer("57120C80", {"090009", "090009"});
    EXPECT_TRUE(run(RunMode::Write).ok());
    EXPECT_EQ(sent("57120C80"), 3u);

    testing::SessionBench other;
    other.radio.answerAlways("57120E00", "090009");
    const RunOutcome outcome = runOn(other, RunMode::Write);
    EXPECT_EQ(words::english(outcome.step), "ID block");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("Busy 20 times"));
    EXPECT_EQ(other.radio.framesStartingWith("57120E00").size(),
              static_cast<std::size_t>(kMaxBusyReplies));
    EXPECT_EQ(other.radio.framesStartingWith("57120E80").size(), 0u);
}

// An unusable reply to the band block read ends the write before any write frame.
TEST_F(WriteTest, AnUnreadableBandBlockStopsTheWrite) {
    bench.radio.answer("52030CC010", {"0A"});
    EXPECT_EQ(words::english(run(RunMode::Write).step), "band block");
    EXPECT_EQ(sent("57"), 0u);
}

// With singleHead on, each slot's last byte has bit 0x40 set, which the test takes as VOX off, and
// the document's own Vox field reads off afterwards too.
TEST_F(WriteTest, SingleHeadWritesVoxOffOnEveryChannel) {
    for (int row : {1, 2}) {
        document.channels.row(row) = newChannel("435.00000");
        setFieldFromText(document.channels.row(row), ChannelField::Vox, valueTexts().on);
    }
    options.singleHead = true;
    bench.radio.echo(true);
    ASSERT_TRUE(run(RunMode::Write).ok());
    for (int row : {1, 2}) {
        const std::uint8_t switches = bench.radio.memory[channelSlotAddress(row) + 15];
        EXPECT_TRUE(switches & 0x40) << "VOX on in channel " << row;
        EXPECT_EQ(fieldTextOf(document.channels.row(row), ChannelField::Vox), valueTexts().off);
    }
}

// The stop request is asked during the write, and here becomes true once 10 write frames have gone
// out. No further write follows, but the end command is still sent.
TEST_F(WriteTest, AStopEndsTheWriteWithTheEndCommand) {
    stopRequest = [this] { return sent("57") >= 10; };
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(outcome.failure, RunFailure::Interrupted);
    EXPECT_EQ(sent("57"), 10u);
    EXPECT_EQ(bench.radio.frames().back(), testing::kEndFrame);
}

// A four-digit password is not written as it stands; the frame carries the default password block
// instead.
TEST_F(WriteTest, AShortPasswordWritesTheDefault) {
    document.settings.setFlag(Option::ChangePassword, true);
    document.settings.setText(Option::Password, "1234");
    ASSERT_TRUE(run(RunMode::Write).ok());
    EXPECT_EQ(bench.radio.framesStartingWith("57080CD0"),
              std::vector<std::string>{withChecksum("57080CD0050800040107")});
}

}  // namespace
}  // namespace hm3300::link
