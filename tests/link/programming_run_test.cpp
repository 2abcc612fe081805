/*
 * Drives whole programming runs through RunFixture against the fake radio and checks how each kind
 * of failure ends: the step it names, the reply it received, the frames sent and the virtual time
 * spent. Handshake, ready request, port opening, single-head echo removal and the check before a
 * write each get their own case. A run that fails after the port is open still closes with the end
 * frame, while one stopped by the write check or a missing port sends nothing at all.
 * StartChannelTest calls chooseStartChannel directly and checks both the hex channel it returns
 * and the VFO/MR choices it rewrites.
 */
#include "link/programming_run.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "link/exchange.h"
#include "link/frame.h"
#include "model/text_ids.h"
#include "run_fixture.h"
#include "support/channel_texts.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using model::ChannelField;
using model::Option;
using testing::Bench;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::newChannel;
using testing::valueTexts;

using ProgrammingRunTest = testing::RunFixture;
using testing::kEndFrame;
using testing::kHandshakeFrame;

TEST_F(ProgrammingRunTest, ASilentRadioGetsSixHandshakesAndTheEndCommand) {
    // An empty reply to every handshake makes the radio silent.
    bench.radio.answerAlways("0205", "");
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(words::english(outcome.step), "handshake");
    EXPECT_EQ(outcome.received, "");
    std::vector<std::string> expected(kHandshakeAttempts, std::string(kHandshakeFrame));
    expected.emplace_back(kEndFrame);
    EXPECT_EQ(bench.radio.frames(), expected);
    // Opened with the session, reset at the start of the run, closed with the session.
    EXPECT_THAT(bench.radio.openCalls(), ElementsAre(true, false, true, false));
    // Two 150 ms port-reset waits, six handshakes at 70 ms each and 70 ms for the end frame: 300 +
    // 420 + 70 = 790 ms.
    EXPECT_EQ(bench.waiter.now(), 150 + 150 + 6 * 70 + 70);
    // The gauge is shown once at 0 of 138 and never moves, because no block is read.
    EXPECT_EQ(gauge, (std::vector<std::pair<int, int>>{{0, 138}}));
}

// What the ports find around the cable after a failed run follows its reason, a line each.
TEST_F(ProgrammingRunTest, AFailedRunCarriesWhatWasFoundAroundTheCable) {
    // Each advice line is appended after the failure text, on its own line.
    bench.ports.failureAdvice = {"the device vanished", "ModemManager is running"};
    bench.radio.answerAlways("0205", "");
    const RunOutcome outcome = run(RunMode::Read);
    EXPECT_EQ(outcome.failure, RunFailure::LinkFailed);
    EXPECT_EQ(words::english(outcome.description),
              "handshake failed: the radio did not answer (received nothing)\n"
              "the device vanished\nModemManager is running");
}

TEST_F(ProgrammingRunTest, AnotherIdentificationIsNoHandshake) {
    // An answer that names another model counts as no handshake, so every attempt is spent and
    // then the end frame follows.
    bench.radio.answerAlways("0205", "06064472756D657934");  // "Drumey"
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(words::english(outcome.step), "handshake");
    EXPECT_EQ(outcome.received, "06064472756D657934");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("did not identify"));
    EXPECT_EQ(bench.radio.frames().size(), kHandshakeAttempts + 1u);
}

TEST_F(ProgrammingRunTest, TheHandshakeStopsAtTheIdentification) {
    // The first handshake goes unanswered and the second is identified; the test fixes the number
    // of frames starting 0205 at three.
    bench.radio.answer("0205", {"", "060006"});
    EXPECT_TRUE(run(RunMode::Read).ok());
    EXPECT_EQ(bench.radio.framesStartingWith("0205").size(), 3u);
}

TEST_F(ProgrammingRunTest, BusyRepliesRepeatTheReadyRequest) {
    // Three Busy replies, then Ack: the ready request goes out four times.
    bench.radio.answer("0600", {"090009", "090009", "090009"});
    EXPECT_TRUE(run(RunMode::Read).ok());
    EXPECT_EQ(bench.radio.framesStartingWith("060006").size(), 4u);
    // Handshake at index 0 and four ready requests at 1 to 4, so index 5 is the first read
    // request, which begins with 52.
    EXPECT_EQ(bench.radio.frames()[5].substr(0, 2), "52");
}

TEST_F(ProgrammingRunTest, AnEndlessBusyStormEndsTheRun) {
    // With Busy forever, the ready request is repeated up to kMaxBusyReplies times, then the run
    // gives up.
    bench.radio.answerAlways("0600", "090009");
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_EQ(words::english(outcome.step), "ready");
    EXPECT_EQ(outcome.received, "090009");
    EXPECT_THAT(words::english(outcome.description), HasSubstr("Busy 20 times"));
    EXPECT_EQ(bench.radio.framesStartingWith("060006").size(),
              static_cast<std::size_t>(kMaxBusyReplies));
    // No read request is ever sent; the run goes straight to the end frame.
    EXPECT_TRUE(bench.radio.framesStartingWith("52").empty());
    EXPECT_EQ(bench.radio.frames().back(), kEndFrame);
}

TEST_F(ProgrammingRunTest, AnythingButAckToTheReadyRequestEndsTheRun) {
    // A single reply that is neither Ack nor Busy ends the run without a repeat.
    bench.radio.answer("0600", {"0601"});
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_EQ(words::english(outcome.step), "ready");
    EXPECT_EQ(outcome.received, "0601");
    EXPECT_EQ(bench.radio.frames().size(), 3u);  // handshake, ready, end
}

TEST_F(ProgrammingRunTest, APortThatCannotBeOpenedSendsNothing) {
    // With a reason given, the run fails before any port object is created.
    bench.ports.missingReason = "/dev/ttyFAKE does not exist";
    RunOutcome outcome = run(RunMode::Read);
    EXPECT_EQ(outcome.failure, RunFailure::PortUnavailable);
    EXPECT_EQ(words::english(outcome.description), "/dev/ttyFAKE does not exist");
    EXPECT_TRUE(bench.ports.created.empty());

    bench.ports.missingReason.clear();
    // Here the port object is created, but opening the fake radio's port fails; step "port", and
    // no frame goes out.
    bench.radio.portMissing = true;
    outcome = run(RunMode::Read);
    EXPECT_EQ(outcome.failure, RunFailure::PortUnavailable);
    EXPECT_EQ(words::english(outcome.step), "port");
    EXPECT_TRUE(bench.radio.frames().empty());
}

TEST_F(ProgrammingRunTest, SingleHeadEchoesAreRemoved) {
    // Echo removal is active for both values of the fake's second echo argument.
    options.singleHead = true;
    for (bool separately : {false, true}) {
        bench.radio.echo(true, separately);
        EXPECT_TRUE(run(RunMode::Read).ok()) << separately;
    }
}

TEST_F(ProgrammingRunTest, AWriteThatFailsTheCheckSendsNothing) {
    // A new channel 3 with an empty TxFreq, plus two settings the write check refuses: three
    // problems, channel ones first.
    document.channels.row(3) = newChannel("435.12500");
    setFieldFromText(document.channels.row(3), ChannelField::TxFreq, "");
    document.settings.setNumber(Option::Digit_Time, 105);
    document.settings.setText(Option::BOT, "12E");
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(outcome.failure, RunFailure::NotWritable);
    EXPECT_EQ(words::english(outcome.step), "write check");
    ASSERT_EQ(outcome.problems.size(), 3u);
    EXPECT_EQ(outcome.problems[0].channel, 3);
    EXPECT_EQ(outcome.problems[0].field, "TxFreq");
    EXPECT_EQ(outcome.problems[1].field, "Digit Time");
    EXPECT_EQ(outcome.problems[2].field, "BOT");
    EXPECT_EQ(outcome.description, model::Message(model::TextId::CannotBeWritten));
    // No port created, no open calls, no frames and the clock at zero: the check runs before
    // anything touches the port.
    EXPECT_TRUE(bench.ports.created.empty());
    EXPECT_TRUE(bench.radio.frames().empty());
    EXPECT_TRUE(bench.radio.openCalls().empty());
    EXPECT_EQ(bench.waiter.now(), 0);
}

class StartChannelTest : public ::testing::Test {
protected:
    // Both choices start at 0, so the no-channel case can show chooseStartChannel rewriting them
    // to 1.
    StartChannelTest() {
        document.bands = testing::radioBands();
        document.settings.setChoice(Option::VFO_MR, 0);
        document.settings.setChoice(Option::MR_freq_MR_CH, 0);
    }

    // Returns the start channel as two hex digits, or "FF" when no channel fits.
    std::string startChannel() { return chooseStartChannel(document); }

    model::Codeplug document;
};

TEST_F(StartChannelTest, TheFirstChannelInsideTheActiveBandStarts) {
    document.channels.row(3) = newChannel("470.00000");  // the upper limit is outside
    document.channels.row(10) = newChannel("400.00000");
    document.channels.row(11) = newChannel("435.00000");
    // Row 10 is the first row inside the active band, and 10 is 0A in hex; both choices stay at 0.
    EXPECT_EQ(startChannel(), "0A");
    EXPECT_EQ(document.settings.choice(Option::VFO_MR), 0);
    EXPECT_EQ(document.settings.choice(Option::MR_freq_MR_CH), 0);

    document.channels.row(128) = newChannel("145.00000");
    document.settings.setChoice(Option::Band, 0);  // band 2
    // With the other band active, row 128 (hex 80) at 145 MHz starts, even though rows 10 and 11
    // come earlier.
    EXPECT_EQ(startChannel(), "80");
}

TEST_F(StartChannelTest, NoChannelInTheBandShowsTheVfo) {
    document.channels.row(1) = newChannel("145.00000");
    // "FF" means no channel fits; both choices then switch to 1.
    EXPECT_EQ(startChannel(), "FF");
    EXPECT_EQ(document.settings.choice(Option::VFO_MR), 1);
    EXPECT_EQ(document.settings.choice(Option::MR_freq_MR_CH), 1);
}

TEST_F(StartChannelTest, ABandTextWithoutThreeDigitLimitsHoldsNoChannel) {
    document.channels.row(1) = newChannel("435.00000");
    // A two-digit limit, an empty text and a letter O in place of a zero all leave the band with
    // no channel.
    for (std::string band : {"40-470MHz", "", "4OO-470MHz"}) {
        document.bands[model::BandListId::BAND_Rx] = {{band}, 0};
        EXPECT_EQ(startChannel(), "FF") << band;
    }
}

}  // namespace
}  // namespace hm3300::link
