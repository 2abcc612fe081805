// A write read back and compared with what it meant to leave, and a comparison of the
// document with the radio, on the fake radio's virtual clock.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "codec/memory_map.h"
#include "compare/difference_words.h"
#include "link/exchange.h"
#include "link/frame.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "words/language_pack.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using model::ChannelField;
using model::Option;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::kAckNotStored;
using testing::kEndFrame;
using testing::kHandshakeFrame;
using testing::withChecksum;

std::vector<std::string> linesOf(const RunOutcome& outcome, compare::Sides sides) {
    std::vector<std::string> lines;
    for (const compare::Difference& difference : outcome.differences) {
        lines.push_back(compare::lineOf(difference, sides,
                                        words::LanguagePack::builtin(words::Language::English)));
    }
    return lines;
}

class VerifyTest : public testing::RunFixture {
protected:
    VerifyTest() {
        document = testing::richCodeplug();
        options.verify = true;
    }

    // The frames that follow the first end command.
    std::vector<std::string> framesAfterEnd() const {
        const auto& frames = bench.radio.frames();
        const auto end = std::find(frames.begin(), frames.end(), kEndFrame);
        return {end == frames.end() ? end : end + 1, frames.end()};
    }
    // The read requests that ask for every block a write of the document sends.
    std::vector<std::string> readsOfEveryBlock() const {
        std::vector<std::string> reads;
        for (const codec::Block& block : codec::encode(document, "01").blocks) {
            const int size = block.size == codec::kNameSlotSize ? 8 : 16;
            reads.push_back(withChecksum(readRequest(block.address, size)));
        }
        return reads;
    }
};

TEST_F(VerifyTest, AWriteTheRadioHoldsIsReadBackAndVerified) {
    // Band lists the radio does not report: a read would add its own, a verifying read not.
    document.bands[model::BandListId::BAND_Tx1] = {{"136-174MHz", "350-390MHz"}, 1};
    const model::Codeplug before = document;
    const RunOutcome outcome = run(RunMode::Write);
    ASSERT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_TRUE(outcome.verified);
    EXPECT_TRUE(outcome.differences.empty());
    EXPECT_EQ(testing::differences(document, before), "");

    // No port reset after the write: a handshake, the ready request, a read of every block
    // the write sent (the cleared blocks too), the end command.
    std::vector<std::string> expected{std::string(kHandshakeFrame), withChecksum("0600")};
    for (const std::string& read : readsOfEveryBlock()) {
        expected.push_back(read);
    }
    expected.emplace_back(kEndFrame);
    EXPECT_EQ(framesAfterEnd(), expected);
    EXPECT_THAT(bench.radio.openCalls(), ElementsAre(true, false, true, false));

    // The verifying read fills the second half of the gauge.
    for (const auto& [value, maximum] : gauge) {
        EXPECT_EQ(maximum, 2 * 148);
    }
    EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
    EXPECT_NE(std::find(gauge.begin(), gauge.end(), std::pair{148, 296}), gauge.end());
    EXPECT_EQ(gauge.back(), (std::pair{296, 296}));
    EXPECT_EQ(outcome.progressCount, 145);
}

TEST_F(VerifyTest, WithoutVerificationNothingFollowsTheEndCommand) {
    options.verify = false;
    const RunOutcome outcome = run(RunMode::Write);
    ASSERT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_FALSE(outcome.verified);
    EXPECT_TRUE(framesAfterEnd().empty());
    EXPECT_EQ(gauge.back(), (std::pair{148, 148}));
}

// A block acknowledged and not stored, or stored with a bit changed: the radio keeps what
// it held, and the write fails naming what differs.
TEST_F(VerifyTest, ABlockTheRadioDoesNotHoldFailsTheWriteByName) {
    const auto encoded = [this](std::uint16_t address, std::size_t size) {
        const codec::ImageWrite write = codec::encode(document, "01");
        const auto bytes = write.image.read(address, size);
        return codec::Bytes(bytes.begin(), bytes.end());
    };
    const struct {
        const char* what;
        std::uint16_t address;
        std::size_t size;
        std::function<codec::Bytes()> heldBefore;  // empty: erased
        std::vector<std::string> lines;
    } cases[] = {
        {"a channel slot",
         codec::channelSlotAddress(5),
         16,
         {},
         {"CH005: written 145.72500, radio holds no channel"}},
        {"a flipped channel slot",
         codec::channelSlotAddress(1),
         16,
         [&] {
             codec::Bytes slot = encoded(codec::channelSlotAddress(1), 16);
             slot[0] ^= 0x01;  // 435 MHz -> 425 MHz
             return slot;
         },
         {"CH001 receive frequency: written 435.12500, radio holds 425.12500"}},
        {"a name slot",
         codec::nameSlotAddress(2),
         8,
         [&] {
             codec::Bytes name = encoded(codec::nameSlotAddress(2), 8);
             name[5] ^= 0x01;
             return name;
         },
         {"CH002 name: written POLICE, radio holds POLICF"}},
        {"an option block",
         codec::kOptionBlockAddress,
         16,
         [&] {
             codec::Bytes block = encoded(codec::kOptionBlockAddress, 16);
             block[3] ^= 0x01;
             return block;
         },
         {"Squelch: written 9, radio holds 8"}},
        {"a call block",
         codec::callBlockAddress(1),
         16,
         [&] {
             codec::Bytes block = encoded(codec::callBlockAddress(1), 16);
             block[8] ^= 0x10;
             return block;
         },
         {"Call3: written 1119, radio holds D119"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::SessionBench radio;
        if (c.heldBefore) {
            const codec::Bytes held = c.heldBefore();
            std::copy(held.begin(), held.end(), radio.radio.memory.begin() + c.address);
        }
        // "57", the length and the address of the block's write frame.
        const std::string prefix = writeRequest(c.address, codec::Bytes(c.size)).substr(0, 8);
        radio.radio.answer(prefix, {kAckNotStored});
        const RunOutcome outcome = runOn(radio, RunMode::Write);
        EXPECT_EQ(outcome.failure, RunFailure::NotVerified);
        EXPECT_FALSE(outcome.radioHoldsMix);
        EXPECT_EQ(words::english(outcome.description),
                  "The radio does not hold what was written (differences: 1). Write it again.");
        EXPECT_EQ(linesOf(outcome, compare::Sides::WrittenAndRadio), c.lines);
    }
}

// Each of a row of radios gets its own ID: what it holds is compared with the copy that was
// written, and the run's image is the one the write left.
TEST_F(VerifyTest, AnAdjustedWriteIsVerifiedAgainstTheCopyItSent) {
    RadioSession session(bench.ports, bench.waiter, document);
    ASSERT_TRUE(session.open(RunMode::Write, options).ok());
    session.setWriteAdjustment(
        [](model::Codeplug& copy) { copy.settings.setText(Option::Private, "1001"); });
    const RunOutcome outcome = session.run();
    ASSERT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_TRUE(outcome.verified);
    ASSERT_TRUE(outcome.image);
    EXPECT_EQ(codec::decode(*outcome.image, {}).settings.text(Option::Private), "1001");
}

TEST_F(VerifyTest, ARadioThatRestartsAfterTheWriteIsWaitedFor) {
    std::vector<std::string> handshakes{std::string(kIdentificationReply)};
    handshakes.resize(1 + 40);  // then silent for 40 handshakes, 2.8 s
    bench.radio.answer("0205", handshakes);
    const RunOutcome outcome = run(RunMode::Write);
    ASSERT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_TRUE(outcome.verified);
    const auto after = framesAfterEnd();
    EXPECT_EQ(std::count(after.begin(), after.end(), kHandshakeFrame), 41);
}

TEST_F(VerifyTest, ARadioSilentAfterTheWriteFailsTheVerifyingHandshakeInBoundedTime) {
    bench.radio.answer("0205", {std::string(kIdentificationReply)});
    bench.radio.answerAlways("0205", "");
    const RunOutcome outcome = run(RunMode::Write);
    EXPECT_EQ(outcome.failure, RunFailure::LinkFailed);
    EXPECT_TRUE(outcome.writtenNotVerified);
    EXPECT_FALSE(outcome.verified);
    EXPECT_EQ(words::english(outcome.description),
              "The write was sent, but reading it back to verify it failed: handshake failed: the "
              "radio did not answer (received nothing)");
    const auto after = framesAfterEnd();
    EXPECT_EQ(std::count(after.begin(), after.end(), kHandshakeFrame),
              kRestartBoundMs / kHandshakeWaitMs + 1);
    EXPECT_EQ(after.back(), kEndFrame);
}

// The document as a write would send it, compared with the radio: nothing is written, and
// neither the document nor the band lists change, though the copy that is compared starts in
// frequency mode (no channel lies in its active band).
TEST_F(VerifyTest, AComparisonReadsWhatAWriteWouldSendAndChangesNothing) {
    options.verify = false;
    ASSERT_TRUE(run(RunMode::Write).ok());
    const std::size_t writeFrames = bench.radio.frames().size();
    document.channels.row(2).rxTone = *model::Tone::fromIndex(53);  // D023N
    document.channels.row(5).clear();
    document.settings.setChoice(Option::Band, 0);  // 136-174 MHz: no channel left there
    const model::Codeplug before = document;
    gauge.clear();

    const RunOutcome outcome = run(RunMode::Compare);
    ASSERT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_EQ(document, before);
    EXPECT_THAT(
        linesOf(outcome, compare::Sides::CodeplugAndRadio),
        ElementsAre("CH002 receive tone: codeplug D023N, radio D023I",
                    "CH005: codeplug no channel, radio 145.72500", "VFO/MR: codeplug VFO, radio MR",
                    "MR freq./MR CH: codeplug MR freq., radio MR CH",
                    "Band: codeplug Band 2, radio Band 1"));
    const std::vector<std::string> compareFrames(bench.radio.frames().begin() + writeFrames,
                                                 bench.radio.frames().end());
    EXPECT_EQ(std::count_if(compareFrames.begin(), compareFrames.end(),
                            [](const std::string& frame) { return frame.starts_with("57"); }),
              0);
    EXPECT_EQ(gauge.back(), (std::pair{148, 148}));
}

}  // namespace
}  // namespace hm3300::link
