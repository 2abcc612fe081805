/*
 * Runs reads through RunFixture against the fake radio and checks the order of the block requests,
 * the retry rules for each kind of block, and what a read leaves in the document. Channel slots
 * and call blocks get a second chance after a reply that is no data frame, while aliases and the
 * other single blocks fail at the first. Bad checksums, Busy replies and frames for another block
 * are asked for again, up to their bounds. A failed or stopped read leaves the channels and
 * settings as they were, but band ranges the radio reported are kept once the band block has been
 * read.
 */
#include "link/read_procedure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "codec/memory_map.h"
#include "link/exchange.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using namespace codec;

using model::BandListId;
using model::ChannelField;
using model::Option;
using ::testing::HasSubstr;
using testing::kSpoiledChecksum;
using testing::newChannel;
using testing::valueTexts;

// The fake radio matches requests by prefix; these two are channel 5's slot request and its alias
// request.
const std::string kChannel5Slot = "5203005010";
const std::string kChannel5Alias = "5203083008";
// A reply that is no data frame for any block.
const std::string kGarbage = "0102";

class ReadTest : public testing::RunFixture {
protected:
    // Counts every frame sent that begins with request, retries included.
    std::size_t requests(const std::string& request) const {
        return bench.radio.framesStartingWith(request).size();
    }

    // Row 5 and 6 hold channels the radio does not have, to see what a read leaves.
    void fillRowsFiveAndSix() {
        for (int row : {5, 6}) {
            document.channels.row(row) = newChannel("440.00000");
            // Compander voice mode is the one field an empty slot leaves in the row.
            setFieldFromText(document.channels.row(row), ChannelField::VoiceMode,
                             valueTexts().compander);
        }
    }
};

TEST_F(ReadTest, AWrittenCodeplugReadsBackExactly) {
    const model::Codeplug written = testing::richCodeplug();
    document = written;
    ASSERT_TRUE(run(RunMode::Write).ok());
    // The write's frames stay in the list, so read requests are counted only from here on.
    const std::size_t framesOfTheWrite = bench.radio.frames().size();

    // The read goes into an empty codeplug, and the gauge is cleared so only the read's progress
    // is checked.
    document = model::Codeplug{};
    gauge.clear();
    const RunOutcome outcome = run(RunMode::Read);

    ASSERT_TRUE(outcome.ok()) << outcome.description;
    model::Codeplug expected = written;
    expected.settings.setFlag(Option::ChangePassword, false);  // the radio does not carry it
    EXPECT_EQ(testing::differences(document, expected), "");

    const auto& frames = bench.radio.frames();
    const auto readRequests =
        std::count_if(frames.begin() + framesOfTheWrite, frames.end(),
                      [](const std::string& f) { return f.starts_with("52"); });
    // 267 read requests, 137 progress steps, and a gauge that ends at 138 of 138 right after 137
    // of 138.
    EXPECT_EQ(readRequests, 267);
    EXPECT_EQ(progressCount, 137);
    EXPECT_EQ(gauge.back(), std::make_pair(138, 138));
    EXPECT_EQ(gauge[gauge.size() - 2], std::make_pair(137, 138));
}

TEST_F(ReadTest, VisitsTheBlocksInOrder) {
    ASSERT_TRUE(run(RunMode::Read).ok());
    const auto& frames = bench.radio.frames();
    // Handshake and ready, then 267 read requests, then the end frame: 270 frames.
    ASSERT_EQ(frames.size(), 2u + 267u + 1u);
    // The band block is read first, before any channel.
    EXPECT_EQ(frames[2].substr(0, 10), "52030CC010");
    // Indices 3 to 258 hold 256 per-channel requests; the first two follow the same pattern as the
    // channel 5 slot and alias constants.
    EXPECT_EQ(frames[3].substr(0, 10), "5203001010");
    EXPECT_EQ(frames[4].substr(0, 10), "5203081008");
    EXPECT_EQ(frames[258].substr(0, 10), "52030C0808");
    const std::vector<std::string> singleBlocks{
        "52030C8010", "52030C9010", "52030D8010", "52030D9010", "52030DA010",
        "52030DB010", "52030DC010", "52030E8010", "52030CD010", "52030E0010"};
    for (std::size_t i = 0; i < singleBlocks.size(); ++i) {
        // After the channels, ten single blocks follow in this fixed order.
        EXPECT_EQ(frames[259 + i].substr(0, 10), singleBlocks[i]);
    }
}

TEST_F(ReadTest, AnEmptySlotEmptiesTheRowButItsVoiceMode) {
    fillRowsFiveAndSix();
    ASSERT_TRUE(run(RunMode::Read).ok());
    model::Channel expected;
    setFieldFromText(expected, ChannelField::VoiceMode, valueTexts().compander);
    // Row 5 had a channel that the radio's empty slot erases; only the compander voice mode
    // survives.
    EXPECT_EQ(document.channels.row(5), expected);
}

TEST_F(ReadTest, OneGarbageReplyToAChannelSlotIsRetried) {
    bench.radio.answer(kChannel5Slot, {kGarbage});
    document.channels.row(5) = newChannel("440.00000");
    // A slot image, written at channel 5's address, whose receive frequency reads back as
    // 435.12500.
    const auto slot = codec::hexTextToBytes("4351250043512500FF00FF00FFFFFF70").value();
    std::copy(slot.begin(), slot.end(), bench.radio.memory.begin() + channelSlotAddress(5));

    EXPECT_TRUE(run(RunMode::Read).ok());
    // The garbage reply uses the first chance and the retry reads the image.
    EXPECT_EQ(requests(kChannel5Slot), 2u);
    EXPECT_EQ(fieldTextOf(document.channels.row(5), ChannelField::RxFreq), "435.12500");
}

TEST_F(ReadTest, AFailedReadLeavesTheDocumentAsItWas) {
    fillRowsFiveAndSix();
    // Channels 1 to 4 of the radio differ from the document's, and are read before the
    // failure: none of them may reach the document.
    document.channels.row(2) = testing::newChannel("401.00000");
    const model::Codeplug before = document;
    // Both chances of channel 5's slot get garbage, so the read fails there.
    bench.radio.answer(kChannel5Slot, {kGarbage, kGarbage});
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_EQ(outcome.failure, RunFailure::LinkFailed);
    EXPECT_EQ(words::english(outcome.step), "channel 5 slot");
    EXPECT_EQ(outcome.received, kGarbage);
    EXPECT_EQ(requests(kChannel5Slot), 2u);
    // The alias of channel 5 is never asked for once its slot fails.
    EXPECT_TRUE(bench.radio.framesStartingWith(kChannel5Alias).empty());
    EXPECT_EQ(bench.radio.frames().back(), testing::kEndFrame);
    // Nothing read before the failure reaches the document.
    EXPECT_EQ(testing::differences(document, before), "");
    // Four progress steps were counted, matching the four channels read before channel 5.
    EXPECT_EQ(progressCount, 4);
}

// The band lists are workstation data: a read that fails after the band block still adds
// the radio's ranges to them, and selects them, as a whole read does. The channels and the
// settings stay as they were.
TEST_F(ReadTest, AFailedReadKeepsTheBandsTheRadioReported) {
    fillRowsFiveAndSix();
    document.bands[BandListId::BAND_Rx] = {{"350-390MHz"}, 0};
    document.bands[BandListId::BAND_Rx1] = {};
    model::Codeplug expected = document;
    // The radio's 400-470MHz range is appended to the existing list and selected at index 1.
    expected.bands[BandListId::BAND_Rx] = {{"350-390MHz", "400-470MHz"}, 1};
    // The empty BAND_Rx1 list gets 136-174MHz, selected at index 0.
    expected.bands[BandListId::BAND_Rx1] = {{"136-174MHz"}, 0};
    bench.radio.answer(kChannel5Slot, {kGarbage, kGarbage});

    EXPECT_EQ(run(RunMode::Read).failure, RunFailure::LinkFailed);
    EXPECT_EQ(testing::differences(document, expected), "");
    EXPECT_EQ(document.bands, expected.bands);
}

TEST_F(ReadTest, AFailureAtTheBandBlockLeavesTheBandLists) {
    document.bands[BandListId::BAND_Rx] = {{"350-390MHz"}, 0};
    const model::BandLists before = document.bands;
    // Garbage at the band block fails before any range is taken, so the lists stay as they were.
    bench.radio.answer("52030CC010", {kGarbage});

    EXPECT_EQ(run(RunMode::Read).failure, RunFailure::LinkFailed);
    EXPECT_EQ(document.bands, before);
}

TEST_F(ReadTest, OneGarbageReplyToAnAliasOrSingleBlockFailsAtOnce) {
    const std::pair<std::string, std::string> cases[] = {
        {kChannel5Alias, "alias of channel 5"},
        {"52030CC010", "band block"},
        {"52030C8010", "option block"},
        {"52030C9010", "DTMF block"},
        {"52030E8010", "code block"},
        {"52030CD010", "password block"},
        {"52030E0010", "ID block"},
    };
    for (const auto& [request, step] : cases) {
        testing::SessionBench other;
        // One empty reply to this request, then normal answers that are never asked for.
        other.radio.answer(request, {""});
        const RunOutcome outcome = runOn(other, RunMode::Read);
        EXPECT_EQ(words::english(outcome.step), step);
        EXPECT_EQ(outcome.received, "");
        EXPECT_THAT(words::english(outcome.description), HasSubstr("no reply"));
        // These blocks get no second chance: exactly one request each.
        EXPECT_EQ(other.radio.framesStartingWith(request).size(), 1u) << step;
        EXPECT_EQ(other.radio.frames().back(), testing::kEndFrame);
    }
}

TEST_F(ReadTest, CallBlocksGetASecondChance) {
    // Call block 2 survives one garbage reply on its second chance.
    bench.radio.answer("52030DA010", {kGarbage});
    EXPECT_TRUE(run(RunMode::Read).ok());
    EXPECT_EQ(requests("52030DA010"), 2u);

    testing::SessionBench second;
    second.radio.answer("52030DA010", {kGarbage, kGarbage});
    // Two garbage replies use up both chances.
    EXPECT_EQ(words::english(runOn(second, RunMode::Read).step), "call block 2");
}

TEST_F(ReadTest, ABadChecksumIsAskedForAgainForEveryKindOfBlock) {
    for (const std::string& request : {kChannel5Slot, kChannel5Alias, std::string("52030CC010"),
                                       std::string("52030C8010"), std::string("52030DC010")}) {
        testing::SessionBench other;
        // Two spoiled checksums, then a good reply: three requests, and the read still succeeds.
        other.radio.answer(request, {kSpoiledChecksum, kSpoiledChecksum});
        EXPECT_TRUE(runOn(other, RunMode::Read).ok()) << request;
        EXPECT_EQ(other.radio.framesStartingWith(request).size(), 3u) << request;
    }
}

TEST_F(ReadTest, ChecksumsThatNeverHoldEndTheRun) {
    bench.radio.answerAlways(kChannel5Alias, kSpoiledChecksum);
    const RunOutcome outcome = run(RunMode::Read);
    EXPECT_EQ(words::english(outcome.step), "alias of channel 5");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("wrong checksum"));
    // With the checksum always spoiled, the alias is asked up to kMaxBadReplies times in its
    // single chance.
    EXPECT_EQ(requests(kChannel5Alias), static_cast<std::size_t>(kMaxBadReplies));
}

// A frame with a sound checksum that is not the block asked for: another address, a
// length byte or a size that does not fit the request.
TEST_F(ReadTest, ADataFrameForAnotherBlockIsAskedForAgain) {
    const std::string data(32, 'F');
    // Four mismatching frames: wrong address, short payload, wrong length byte, and one byte too
    // many.
    const std::string otherAddress = testing::withChecksum("57120060" + data);
    const std::string shortFrame = testing::withChecksum("57110050" + data.substr(2));
    const std::string wrongLengthByte = testing::withChecksum("57130050" + data);
    const std::string trailingByte = testing::withChecksum("57120050" + data + "FF");
    bench.radio.answer(kChannel5Slot, {otherAddress, shortFrame, wrongLengthByte, trailingByte});
    EXPECT_TRUE(run(RunMode::Read).ok());
    // Each mismatch costs one request, and the fifth request gets the real block.
    EXPECT_EQ(requests(kChannel5Slot), 5u);

    testing::SessionBench other;
    other.radio.answerAlways(kChannel5Slot, otherAddress);
    const RunOutcome outcome = runOn(other, RunMode::Read);
    EXPECT_EQ(words::english(outcome.step), "channel 5 slot");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("not the block asked for"));
    // Each of the two chances of a channel slot asks up to the bound.
    EXPECT_EQ(other.radio.framesStartingWith(kChannel5Slot).size(),
              static_cast<std::size_t>(kRetryCount * kMaxBadReplies));
}

TEST_F(ReadTest, AStopEndsTheReadWithTheEndCommandAndLeavesTheDocument) {
    fillRowsFiveAndSix();
    const model::Codeplug before = document;
    // The stop request holds once 20 frames are out; only the end frame follows, making 21.
    stopRequest = [this] { return bench.radio.frames().size() >= 20; };
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_EQ(outcome.failure, RunFailure::Interrupted);
    EXPECT_THAT(words::english(outcome.description), HasSubstr("interrupted"));
    EXPECT_EQ(bench.radio.frames().size(), 21u);
    EXPECT_EQ(bench.radio.frames().back(), testing::kEndFrame);
    EXPECT_EQ(testing::differences(document, before), "");
}

TEST_F(ReadTest, BusyRepliesRepeatTheRequest) {
    // Two Busy replies, then the block: three requests.
    bench.radio.answer("52030C8010", {"090009", "090009"});
    EXPECT_TRUE(run(RunMode::Read).ok());
    EXPECT_EQ(requests("52030C8010"), 3u);
}

TEST_F(ReadTest, AChannelSlotThatStaysBusyFailsAfterItsRetries) {
    bench.radio.answerAlways(kChannel5Slot, "090009");
    const RunOutcome outcome = run(RunMode::Read);
    EXPECT_EQ(words::english(outcome.step), "channel 5 slot");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("Busy"));
    // Each of the slot's two chances ends after kMaxBusyReplies Busy replies.
    EXPECT_EQ(requests(kChannel5Slot), 2u * kMaxBusyReplies);
}

TEST_F(ReadTest, ANewBandIsAddedOnceAndSelected) {
    document.bands[BandListId::BAND_Rx] = {{"350-390MHz", "136-174MHz"}, 0};
    document.bands[BandListId::BAND_Tx] = {};
    // Two reads from the same radio; the second must not add any range again.
    ASSERT_TRUE(run(RunMode::Read).ok());
    ASSERT_TRUE(run(RunMode::Read).ok());

    EXPECT_EQ(document.bands[BandListId::BAND_Rx],
              (model::BandList{{"350-390MHz", "136-174MHz", "400-470MHz"}, 2}));
    EXPECT_EQ(document.bands[BandListId::BAND_Tx], (model::BandList{{"400-470MHz"}, 0}));
    EXPECT_EQ(document.bands[BandListId::BAND_Rx1], (model::BandList{{"136-174MHz"}, 0}));
}

}  // namespace
}  // namespace hm3300::link
