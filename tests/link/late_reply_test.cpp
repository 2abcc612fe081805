// Replies carry no sign of the frame they answer: an Ack that comes late must still answer
// its own frame, never the next one. Whatever the radio does, a write ends with every block
// stored or with a failure that says so.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "codec/memory_map.h"
#include "link/exchange.h"
#include "link/link_trace.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using ::testing::HasSubstr;
using testing::SessionBench;
using testing::withChecksum;

const std::string kSlot50 = "57120320";
const std::string kAlias49 = "570A0990";
const std::string kAlias50 = "570A0998";
const std::string kSlot51 = "57120330";
const std::string kGarbage = "A55AA5";

struct Scenario {
    std::string name;
    std::function<void(SessionBench&)> script;
    // The step a reported failure names; empty when the write must succeed.
    std::string failedStep;
};

class LateReplyTest : public testing::RunFixture {
protected:
    LateReplyTest() {
        document = testing::richCodeplug();
        SessionBench reference;
        EXPECT_TRUE(runOn(reference, RunMode::Write).ok());
        written = reference.radio.memory;
    }

    RunOutcome writeIn(Pacing pacing, SessionBench& radio) {
        options.pacing = pacing;
        return runOn(radio, RunMode::Write);
    }

    std::size_t sent(const SessionBench& radio, const std::string& prefix) const {
        return radio.radio.framesStartingWith(prefix).size();
    }

    // The radio's memory after a fault-free write of the document.
    std::array<std::uint8_t, 4096> written{};
};

// The faults measured on a radio: an Ack stalled past the wait, alone or with the radio
// refusing or dropping the frame that follows, which the stalled block's second Ack would
// otherwise have answered.
TEST_F(LateReplyTest, AStalledAckEndsWithEveryBlockStoredOrAReportedFailure) {
    const std::vector<Scenario> scenarios = {
        {"slot 50 acknowledged 90 ms late", [](SessionBench& b) { b.radio.stall(kSlot50, 90); },
         ""},
        {"alias 49 acknowledged 125 ms late", [](SessionBench& b) { b.radio.stall(kAlias49, 125); },
         ""},
        {"slot 50 acknowledged 90 ms late, then alias 50 refused",
         [](SessionBench& b) {
             b.radio.stall(kSlot50, 90);
             b.radio.answer(kAlias50, {kGarbage});
         },
         "alias of channel 50"},
        {"slot 50 acknowledged 90 ms late, then alias 50 dropped",
         [](SessionBench& b) {
             b.radio.stall(kSlot50, 90);
             b.radio.answer(kAlias50, {""});
         },
         "alias of channel 50"},
        // Later than the settling: the slot is sent again, and its twin Acks come in turn.
        {"slot 50 acknowledged 300 ms late", [](SessionBench& b) { b.radio.stall(kSlot50, 300); },
         ""},
        {"slot 50 acknowledged 300 ms late, then slot 51 dropped",
         [](SessionBench& b) {
             b.radio.stall(kSlot50, 300);
             b.radio.answer(kSlot51, {""});
         },
         ""},
        {"alias 50 acknowledged 300 ms late", [](SessionBench& b) { b.radio.stall(kAlias50, 300); },
         "alias of channel 50"},
    };
    for (const Scenario& scenario : scenarios) {
        for (Pacing pacing : {Pacing::Fixed, Pacing::Fast}) {
            SCOPED_TRACE(scenario.name + (pacing == Pacing::Fast ? ", fast" : ", fixed"));
            SessionBench radio;
            scenario.script(radio);
            const RunOutcome outcome = writeIn(pacing, radio);
            if (scenario.failedStep.empty()) {
                ASSERT_TRUE(outcome.ok()) << outcome.description;
                EXPECT_TRUE(radio.radio.memory == written) << "a block is missing";
            } else {
                EXPECT_EQ(outcome.failure, RunFailure::LinkFailed);
                EXPECT_EQ(words::english(outcome.step), scenario.failedStep);
            }
            EXPECT_EQ(radio.radio.frames().back(), testing::kEndFrame);
        }
    }
}

// An Ack 120 ms late comes while the line settles after the 80 ms wait: it is taken as the
// reply of the frame it follows, which was sent once, and the write goes on.
TEST_F(LateReplyTest, AnAck120MsLateAnswersItsOwnFrameAndTheWriteSucceeds) {
    for (const std::string& block : {kSlot50, kAlias50}) {
        for (Pacing pacing : {Pacing::Fixed, Pacing::Fast}) {
            SCOPED_TRACE(block + (pacing == Pacing::Fast ? ", fast" : ", fixed"));
            SessionBench radio;
            radio.radio.stall(block, 120);
            std::ostringstream log;
            LinkTrace recorder(log);
            trace = &recorder;
            const RunOutcome outcome = writeIn(pacing, radio);

            ASSERT_TRUE(outcome.ok()) << outcome.description;
            EXPECT_TRUE(radio.radio.memory == written);
            EXPECT_EQ(sent(radio, block), 1u);
            EXPECT_EQ(sent(radio, "52"), 1u) << "only the band block is read";
            EXPECT_THAT(log.str(), HasSubstr("listening until the line is quiet"));
        }
    }
    trace = nullptr;
}

// Both pacings settle alike, so a fault leads to the same frames in both.
TEST_F(LateReplyTest, BothPacingsSendTheSameFramesAroundALateAck) {
    for (int stallMs : {90, 300}) {
        SessionBench fixed;
        SessionBench fast;
        for (SessionBench* radio : {&fixed, &fast}) {
            radio->radio.stall(kSlot50, stallMs);
        }
        ASSERT_TRUE(writeIn(Pacing::Fixed, fixed).ok());
        ASSERT_TRUE(writeIn(Pacing::Fast, fast).ok());
        EXPECT_EQ(fast.radio.frames(), fixed.radio.frames()) << stallMs << " ms";
    }
}

// A slot acknowledged only when sent again is read back before the write goes on.
TEST_F(LateReplyTest, ASlotSentAgainIsReadBack) {
    bench.radio.stall(kSlot50, 300);
    ASSERT_TRUE(run(RunMode::Write).ok());
    EXPECT_EQ(bench.radio.framesStartingWith(kSlot50).size(), 2u);
    EXPECT_EQ(bench.radio.framesStartingWith("52"),
              (std::vector<std::string>{withChecksum("52030CC010"), withChecksum("5203032010")}));
}

TEST_F(LateReplyTest, ASlotThatDoesNotReadBackAsWrittenFailsTheWrite) {
    bench.radio.answer(kSlot50, {"", "060006"});
    bench.radio.answer("5203032010", {withChecksum("57120320" + std::string(32, '0'))});
    const RunOutcome outcome = run(RunMode::Write);
    EXPECT_EQ(words::english(outcome.step), "channel 50 slot");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("reading it back did not show it"));
    EXPECT_EQ(bench.radio.framesStartingWith(kAlias50).size(), 0u);
}

TEST(Settle, ALateReplyJoinsItsExchangeAndTheEchoIsStillRemoved) {
    for (bool singleHead : {false, true}) {
        testing::Bench bench;
        bench.radio.echo(singleHead);
        bench.link.setSingleHead(singleHead);
        bench.radio.answerInPieces("0600", {{100, "0600"}, {150, "06"}});
        bench.link.sendAndWait("0600", 70);
        EXPECT_EQ(bench.link.rxBuffer(), singleHead ? "060006" : "");
        bench.link.settle();
        EXPECT_EQ(bench.link.rxBuffer(), "060006");
        // Quiet for kSettleQuietMs after the last byte, at 150 ms.
        EXPECT_EQ(bench.waiter.now(), 150 + kSettleQuietMs);
    }
}

TEST(Settle, ALineThatNeverFallsQuietIsListenedToForABoundedTime) {
    testing::Bench bench;
    std::vector<testing::ReplyPiece> babble;
    for (int at = 100; at < 5000; at += 50) {
        babble.push_back({at, "A5"});
    }
    bench.radio.answerInPieces("0600", babble);
    bench.link.sendAndWait("0600", 70);
    bench.link.settle();
    EXPECT_EQ(bench.waiter.now(), 70 + kSettleLimitMs);
}

}  // namespace
}  // namespace hm3300::link
