// Fast pacing ends a wait once the reply is complete; everything else about a run must be
// what fixed pacing does.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
using testing::kSpoiledChecksum;
using testing::SessionBench;

// What a run did: its outcome, every frame sent, and how long it took on the virtual clock.
struct RunRecord {
    RunOutcome outcome;
    // Every frame the fake radio received, in order; the two pacings are compared on this list as
    // a whole.
    std::vector<std::string> frames;
    // Read from the bench's virtual clock after the run; each bench is fresh, so this is the whole
    // run's duration.
    long long elapsedMs = 0;
};

// Uses RunFixture's document and options, but gives each run its own SessionBench, so a fixed run
// and a fast run never share a radio, its frames or its clock.
class PacingTest : public testing::RunFixture {
protected:
    // The same run, on a fresh radio set up by `script`, in `pacing`.
    RunRecord runIn(Pacing pacing, RunMode mode,
                    const std::function<void(SessionBench&)>& script = {}) {
        // A new bench on every call keeps the two pacings from seeing each other's frames, memory
        // or elapsed time.
        SessionBench radio;
        // Every reply arrives 5 ms after its request; fast pacing's expected duration is built
        // from this per-exchange delay.
        radio.radio.replyDelayMs = 5;
        // An empty script leaves the radio answering normally; only the trouble cases change it.
        if (script) {
            script(radio);
        }
        // options is fixture state, so the pacing stays set for later runs; each call sets it
        // again before running.
        options.pacing = pacing;
        RunRecord record;
        record.outcome = runOn(radio, mode);
        record.frames = radio.radio.frames();
        record.elapsedMs = radio.waiter.now();
        return record;
    }
};

TEST_F(PacingTest, BothPacingsSendTheSameFramesAndFastEndsEachWaitAtItsReply) {
    document = testing::richCodeplug();
    for (RunMode mode : {RunMode::Write, RunMode::Read}) {
        const RunRecord fixed = runIn(Pacing::Fixed, mode);
        const RunRecord fast = runIn(Pacing::Fast, mode);
        ASSERT_TRUE(fixed.outcome.ok()) << fixed.outcome.description;
        ASSERT_TRUE(fast.outcome.ok()) << fast.outcome.description;
        EXPECT_EQ(fast.frames, fixed.frames);
        // The port reset keeps its waits; every exchange ends when its reply is in.
        EXPECT_EQ(fast.elapsedMs, 2 * 150 + 5 * static_cast<long long>(fast.frames.size()));
        // Requires fixed pacing to average more than 70 ms per frame, far above fast pacing's 5 ms
        // per exchange.
        EXPECT_GT(fixed.elapsedMs, 70 * static_cast<long long>(fixed.frames.size()));
    }
}

// Every kind of trouble ends the same way in both pacings: the same outcome after the same
// frames.
TEST_F(PacingTest, TroubleEndsTheSameInBothPacings) {
    // Thirty-two hex characters, the payload of the wrong-block reply below.
    const std::string data(32, 'F');
    // Each case pairs a trace name with a script that runIn applies to both fresh benches.
    const std::vector<std::pair<std::string, std::function<void(SessionBench&)>>> cases = {
        {"a Busy storm on the ready request",
         [](SessionBench& b) { b.radio.answerAlways("0600", "090009"); }},
        {"Busy replies to a write, then Ack",
         [](SessionBench& b) {
             // The write request gets two Busy replies before the fake answers as usual.
             b.radio.answer("57120C80", {"090009", "090009"});
         }},
        {"garbage for a channel slot",
         [](SessionBench& b) {
             b.radio.answer("5203005010", {"0102", "0102"});
         }},
        {"bad checksums for an alias",
         [](SessionBench& b) { b.radio.answerAlways("5203083008", kSpoiledChecksum); }},
        {"a silent radio", [](SessionBench& b) { b.radio.answerAlways("", ""); }},
        {"another identification",
         [](SessionBench& b) { b.radio.answerAlways("0205", "06064472756D657934"); }},
        {"a reply for another block",
         [data](SessionBench& b) {
             // A checksummed data frame for a different address, given as the answer to the
             // band-block request.
             b.radio.answerAlways("52030CC010", testing::withChecksum("57120CD0" + data));
         }},
        {"a single-head cable", [](SessionBench& b) { b.radio.echo(true); }},
        {"a single-head cable and a silent radio",
         [](SessionBench& b) {
             // Echo and silence together: the run must fail in the same way with the echo removed
             // in both pacings.
             b.radio.echo(true);
             b.radio.answerAlways("", "");
         }},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        // options outlives each case, so single-head mode is switched on and off again from the
        // case name every time.
        options.singleHead = name.find("single-head") != std::string::npos;
        for (RunMode mode : {RunMode::Read, RunMode::Write}) {
            const RunRecord fixed = runIn(Pacing::Fixed, mode, script);
            const RunRecord fast = runIn(Pacing::Fast, mode, script);
            // Only failure, step, received and the frames have to match; elapsed time is free to
            // differ.
            EXPECT_EQ(fast.outcome.failure, fixed.outcome.failure);
            EXPECT_EQ(fast.outcome.step, fixed.outcome.step);
            EXPECT_EQ(fast.outcome.received, fixed.outcome.received);
            EXPECT_EQ(fast.frames, fixed.frames);
        }
    }
}

TEST(Pacing, AReplyInPiecesIsWaitedForUpToTheFixedWait) {
    // One complete data frame; the pieces below split it at characters 6 and 26.
    const std::string reply = testing::withChecksum("57120CC0" + std::string(32, 'F'));
    // The pieces arrive at 10 ms, at 30 ms and at lastAtMs.
    const auto pieces = [&reply](int lastAtMs) {
        return std::vector<testing::ReplyPiece>{
            {10, reply.substr(0, 6)}, {30, reply.substr(6, 20)}, {lastAtMs, reply.substr(26)}};
    };
    testing::Bench bench;
    bench.link.setPacing(Pacing::Fast);
    bench.radio.answerInPieces("52030CC010", pieces(60));
    bench.link.sendAndWait("52030CC010", kBlockWaitMs);
    EXPECT_EQ(bench.link.rxBuffer(), reply);
    // Fast pacing stops at 60 ms, when the last piece completes the reply, not at kBlockWaitMs.
    EXPECT_EQ(bench.waiter.now(), 60);

    // The last piece comes after the fixed wait: the reply is incomplete in both pacings.
    for (Pacing pacing : {Pacing::Fixed, Pacing::Fast}) {
        testing::Bench late;
        late.link.setPacing(pacing);
        // The last piece is due 20 ms after the wait ends, so it never arrives.
        late.radio.answerInPieces("52030CC010", pieces(kBlockWaitMs + 20));
        late.link.sendAndWait("52030CC010", kBlockWaitMs);
        // Only the first two pieces (26 characters) are buffered, in either pacing.
        EXPECT_EQ(late.link.rxBuffer(), reply.substr(0, 26));
        // Both pacings use the whole fixed wait when the reply stays incomplete.
        EXPECT_EQ(late.waiter.now(), kBlockWaitMs);
    }
}

TEST(Pacing, FastPacingPausesAfterBusyBeforeAskingAgain) {
    testing::Bench bench;
    bench.link.setPacing(Pacing::Fast);
    // Each reply takes 3 ms, which keeps the back-off separate from reply time in the sum below.
    bench.radio.replyDelayMs = 3;
    // Two Busy replies, then the usual answer: three ready requests in all.
    bench.radio.answer("0600", {"090009", "090009"});
    std::ostringstream log;
    LinkTrace trace(log);
    bench.link.setTrace(&trace);
    ASSERT_TRUE(waitUntilReady(bench.link).accepted());
    EXPECT_EQ(bench.radio.frames().size(), 3u);
    // Three replies at 3 ms each, plus one back-off after each of the two Busy replies.
    EXPECT_EQ(bench.waiter.now(), 3 * 3 + 2 * kBusyBackOffMs);
    // The trace records each pause it takes after Busy.
    EXPECT_THAT(log.str(), HasSubstr("Busy: pausing"));
}

}  // namespace
}  // namespace hm3300::link
