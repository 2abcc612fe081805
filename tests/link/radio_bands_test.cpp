// The radio's band block decides which codeplugs it takes: a write stops before its first
// channel frame when a channel lies outside every receive range the radio reports. An erased
// band block reports none; the run goes on and says so.

#include "link/radio_bands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "codec/hex_text.h"
#include "codec/memory_map.h"
#include "link/requests.h"
#include "run_fixture.h"
#include "words/message_text.h"

namespace hm3300::link {
namespace {

using ::testing::HasSubstr;
using testing::newChannel;

// Band 1 and band 2 both 136-174 MHz, receive and transmit.
const std::string kVhfOnly = "17401360174013601740136017401360";

// Places a band block image into the fake radio's memory, where a run reads it as the radio's
// bands.
class RadioBandsTest : public testing::RunFixture {
protected:
    void reportBands(const std::string& bandBlock) {
        // value() requires the text to convert to bytes.
        const auto bytes = codec::hexTextToBytes(bandBlock).value();
        // Overwrites the fake memory at the band block address, leaving the other bytes as they
        // are.
        std::copy(bytes.begin(), bytes.end(),
                  bench.radio.memory.begin() + codec::kBandBlockAddress);
    }
    // Thirty-two F characters give sixteen 0xFF bytes, the erased pattern that reports no bands.
    void eraseBands() { reportBands(std::string(32, 'F')); }
    // Counts the frames sent whose text begins with prefix.
    std::size_t sent(const std::string& prefix) const {
        return bench.radio.framesStartingWith(prefix).size();
    }
};

TEST_F(RadioBandsTest, AChannelOutsideTheRadiosBandsStopsTheWriteBeforeAnyChannelFrame) {
    for (int channel : {1, 2, 3, 7, 128}) {
        // Channel 3 lies inside 136-174 MHz; channels 1, 2, 7 and 128 do not, and the message
        // folds 1 and 2 into the range "1-2".
        document.channels.row(channel) = newChannel(channel == 3 ? "150.00000" : "435.12500");
    }
    reportBands(kVhfOnly);
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_EQ(outcome.failure, RunFailure::NotForThisRadio);
    EXPECT_EQ(words::english(outcome.description),
              "The codeplug cannot be written to this radio: channels 1-2, 7, 128 receive outside "
              "every band the radio reports (136-174MHz). Nothing was written.");
    EXPECT_FALSE(outcome.radioHoldsMix);
    // No frame beginning 57 means no write frame at all, so the radio holds no mix.
    EXPECT_EQ(sent("57"), 0u);
    // Even a refused write ends with the end frame.
    EXPECT_EQ(bench.radio.frames().back(), testing::kEndFrame);
}

TEST_F(RadioBandsTest, ChannelsOnEitherBandsLimitsAreWritten) {
    for (auto [channel, frequency] :
         {std::pair{1, "400.00000"}, {2, "470.00000"}, {3, "136.00000"}, {4, "174.00000"}}) {
        document.channels.row(channel) = newChannel(frequency);
    }
    const RunOutcome outcome = run(RunMode::Write);
    EXPECT_TRUE(outcome.ok()) << outcome.description;
    EXPECT_TRUE(outcome.warnings.empty());
}

TEST_F(RadioBandsTest, AnErasedBandBlockLetsTheWriteGoOnWithAWarning) {
    document.channels.row(1) = newChannel("435.12500");
    eraseBands();
    const RunOutcome outcome = run(RunMode::Write);

    EXPECT_TRUE(outcome.ok()) << outcome.description;
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_THAT(words::english(outcome.warnings[0]), HasSubstr("the radio reports no bands"));
    // The write still sends all 144 frames beginning 5712.
    EXPECT_EQ(sent("5712"), 128u + 1 + 5 + 8 + 2);
}

TEST_F(RadioBandsTest, AReadOfAnErasedBandBlockKeepsTheBandListsAndWarns) {
    eraseBands();
    document.bands[model::BandListId::BAND_Rx] = {{"350-390MHz"}, 0};
    // The read must not replace the lists with an empty band set.
    const model::BandLists before = document.bands;
    const RunOutcome outcome = run(RunMode::Read);

    EXPECT_TRUE(outcome.ok());
    EXPECT_EQ(document.bands, before);
    ASSERT_EQ(outcome.warnings.size(), 1u);
    EXPECT_THAT(words::english(outcome.warnings[0]),
                HasSubstr("the radio reports no bands (its band block is erased)"));
}

TEST_F(RadioBandsTest, OnlyAFailureAfterTheFirstChannelFrameLeavesAMix) {
    // A reply that is no data frame at the band block stops the write before any channel frame, so
    // there is no mix.
    bench.radio.answer("52030CC010", {"0A"});
    EXPECT_FALSE(run(RunMode::Write).radioHoldsMix);

    testing::SessionBench refusing;
    // The write of channel 1's slot gets no reply; by then a channel frame has gone out, so the
    // radio is left holding a mix.
    refusing.radio.answerAlways("57120010", "");
    const RunOutcome outcome = runOn(refusing, RunMode::Write);
    EXPECT_EQ(words::english(outcome.step), "channel 1 slot");
    EXPECT_TRUE(outcome.radioHoldsMix);
}

}  // namespace
}  // namespace hm3300::link
