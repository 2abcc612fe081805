/*
 * Tests `applyChannelChanges` and `parseOffset`. `applyChannelChanges` applies one
 * `ChannelChanges`, whose given fields are set and whose unset fields stay, to a list of rows. It
 * returns a `ChangesOutcome` of changed rows, empty rows, refused rows, band moves and an error.
 * The fixture fills rows 1 to 4 and 6 and leaves row 5 empty. Passing rows 1 to 5 checks that an
 * empty row is listed and left alone, and that row 6, which is not given, is untouched. Whenever a
 * row is refused or the band cannot be read, the tests check that the codeplug equals its earlier
 * copy. `parseOffset` turns signed megahertz text into `FrequencyUnits`.
 */
#include "editor/channel_changes.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "editor/edit_history.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;
using Reason = RefusedChannel::Reason;

class ChannelChangesTest : public ::testing::Test {
protected:
    ChannelChangesTest() {
        // Channels 1 to 4 and 6; row 5 is empty.
        for (const auto& [row, frequency] : {std::pair{1, "401.00000"},
                                             {2, "435.00625"},
                                             {3, "446.12500"},
                                             {4, "469.00000"},
                                             {6, "410.00000"}}) {
            codeplug.channels.row(row) = test::sampleChannel(frequency);
        }
    }

    model::Channel& channel(int row) { return codeplug.channels.row(row); }

    model::Codeplug codeplug = test::editingCodeplug();
    // Includes the empty row 5 and leaves out row 6.
    const std::vector<int> firstFive{1, 2, 3, 4, 5};
};

TEST_F(ChannelChangesTest, EachFieldTakesItsValueAndTheOthersStay) {
    const words::ValueWords texts = test::chineseTexts();
    struct Case {
        const char* name;
        ChannelChanges changes;
        std::vector<std::pair<ChannelField, std::string>> expected;
    };
    const Case cases[] = {
        {"power", {.power = model::Power::Low}, {{ChannelField::Power, texts.low}}},
        {"bandwidth",
         {.bandwidth = model::Bandwidth::Narrow},
         {{ChannelField::Bandwidth, texts.narrow}}},
        {"scan", {.scanAdd = false}, {{ChannelField::ScanAdd, texts.off}}},
        {"dtmf", {.dtmf = true}, {{ChannelField::Dtmf, texts.on}}},
        {"ptt id", {.pttId = true}, {{ChannelField::PttId, texts.on}}},
        {"tail", {.tailElim = false}, {{ChannelField::TailElim, texts.off}}},
        {"vox", {.vox = true}, {{ChannelField::Vox, texts.on}}},
        {"busy lock", {.busyLock = false}, {{ChannelField::BusyLock, texts.off}}},
        {"voice",
         {.voiceMode = model::VoiceMode::Compander},
         {{ChannelField::VoiceMode, texts.compander}}},
        {"tones and their codes",
         {.rxTone = model::Tone::fromIndex(53), .txTone = model::Tone()},
         {{ChannelField::RxTone, "D023N"}, {ChannelField::TxTone, texts.off}}},
        {"alias", {.alias = "rpt-9x"}, {{ChannelField::Alias, "RPT-9X"}}},
    };
    for (const Case& c : cases) {
        // Each case works on a fresh copy, so one case's changes cannot leak into the next.
        model::Codeplug edited = codeplug;
        const ChangesOutcome outcome = applyChannelChanges(edited, firstFive, c.changes);
        ASSERT_TRUE(outcome.applied()) << c.name;
        EXPECT_EQ(outcome.changedRows, (std::vector<int>{1, 2, 3, 4})) << c.name;
        EXPECT_EQ(outcome.emptyRows, std::vector<int>{5}) << c.name;
        for (int row : {1, 2, 3, 4}) {
            // The expected channel is the original with only the given fields set from text, so
            // comparing whole channels also proves every other field stayed the same.
            model::Channel expected = codeplug.channels.row(row);
            for (const auto& [field, text] : c.expected) {
                setFieldFromText(expected, field, text);
            }
            EXPECT_EQ(edited.channels.row(row), expected) << c.name << ", row " << row;
            for (const auto& [field, text] : c.expected) {
                // The shown text is checked too; for example, the alias "rpt-9x" reads back as
                // "RPT-9X".
                EXPECT_EQ(fieldTextOf(edited.channels.row(row), field), text) << c.name;
            }
        }
        EXPECT_EQ(edited.channels.row(5), model::Channel()) << c.name;
        EXPECT_EQ(edited.channels.row(6), codeplug.channels.row(6)) << c.name << ": not given";
    }
}

TEST_F(ChannelChangesTest, TheOffsetGoesThroughTheTypedFrequencysRaster) {
    struct Case {
        const char* offset;
        const char* transmit1;  // from 401.00000
        const char* transmit2;  // from 435.00625
    };
    const Case cases[] = {
        {"+5", "406.00000", "440.00625"},
        {"-0.6", "400.40000", "434.40625"},
        {"0", "401.00000", "435.00625"},
        {"+0.0031", "401.00500", "435.01000"},  // up to the next 5 or 6.25 kHz point
    };
    for (const Case& c : cases) {
        model::Codeplug edited = codeplug;
        const auto offset = parseOffset(c.offset);
        ASSERT_TRUE(offset) << c.offset;
        const int rows[] = {1, 2};
        ASSERT_TRUE(applyChannelChanges(edited, rows, {.txOffset = offset}).applied());
        EXPECT_EQ(fieldTextOf(edited.channels.row(1), ChannelField::TxFreq), c.transmit1)
            << c.offset;
        EXPECT_EQ(fieldTextOf(edited.channels.row(2), ChannelField::TxFreq), c.transmit2)
            << c.offset;
        // An offset moves only the transmit frequency; receive keeps its value.
        EXPECT_EQ(fieldTextOf(edited.channels.row(2), ChannelField::RxFreq), "435.00625")
            << c.offset;
    }
}

TEST_F(ChannelChangesTest, AChannelThatCannotTakeTheChangesIsNamedAndNoneChanges) {
    // "44x" cannot be read as a frequency.
    setFieldFromText(channel(3), ChannelField::RxFreq, "44x");
    const model::Codeplug before = codeplug;
    // With +5 MHz, row 4 goes from 469 to 474, above the 470 limit; rows 1 and 2 would be valid,
    // yet the power change is not applied to them either.
    const ChannelChanges changes{.power = model::Power::Low, .txOffset = 5 * kUnitsPerMHz};
    const ChangesOutcome outcome = applyChannelChanges(codeplug, firstFive, changes);
    EXPECT_FALSE(outcome.applied());
    // Refusals are listed in row order, each with its reason and the offending text; empty row 5
    // is not refused.
    EXPECT_EQ(outcome.refused,
              (std::vector<RefusedChannel>{{3, Reason::UnreadableReceive, "44x"},
                                           {4, Reason::TransmitOutsideBand, "474.00000"}}));
    EXPECT_TRUE(outcome.changedRows.empty());
    EXPECT_EQ(codeplug, before);

    // Below the band, and the band limit itself, which is inside.
    const int rows[] = {1, 4};
    // 401 - 2 = 399.00000 lies below the band, so row 1 is refused.
    EXPECT_EQ(applyChannelChanges(codeplug, rows, {.txOffset = -2 * kUnitsPerMHz}).refused,
              (std::vector<RefusedChannel>{{1, Reason::TransmitOutsideBand, "399.00000"}}));
    // 469 + 1 lands exactly on the 470.00000 limit, which is accepted.
    ASSERT_TRUE(applyChannelChanges(codeplug, rows, {.txOffset = kUnitsPerMHz}).applied());
    EXPECT_EQ(fieldTextOf(channel(4), ChannelField::TxFreq), "470.00000");
}

TEST_F(ChannelChangesTest, AnUnreadableBandStopsTheOffsetAndChangesNothing) {
    // With the receive band list emptied, any offset must fail, because the band check needs that
    // list.
    codeplug.bands[model::BandListId::BAND_Rx] = {};
    const model::Codeplug before = codeplug;
    const ChannelChanges changes{.power = model::Power::Low, .txOffset = kUnitsPerMHz};
    const ChangesOutcome outcome = applyChannelChanges(codeplug, firstFive, changes);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, EditError::Kind::UnreadableBand);
    EXPECT_EQ(codeplug, before);
    // Without the offset the band plays no part.
    EXPECT_TRUE(applyChannelChanges(codeplug, firstFive, {.power = model::Power::Low}).applied());
}

TEST_F(ChannelChangesTest, ATypedTransmitFrequencyIsCommittedAsInTheGrid) {
    const int rows[] = {1, 2};
    // "480" lies above the band, so it is committed as the grid would, to 469.97500, and each of
    // the two rows reports its move.
    const ChangesOutcome moved = applyChannelChanges(codeplug, rows, {.txFreq = "480"});
    ASSERT_TRUE(moved.applied());
    EXPECT_EQ(fieldTextOf(channel(1), ChannelField::TxFreq), "469.97500");
    EXPECT_EQ(moved.moves.size(), 2u) << "moved into the band, and said";
    // Empty text sets transmit to the channel's own receive frequency.
    ASSERT_TRUE(applyChannelChanges(codeplug, rows, {.txFreq = ""}).applied());
    EXPECT_EQ(fieldTextOf(channel(2), ChannelField::TxFreq), "435.00625")
        << "empty takes the receive one";
}

TEST_F(ChannelChangesTest, OneUndoStepRestoresEveryChannel) {
    // The history starts from the unchanged codeplug, so a single record after the change leaves
    // exactly one step to undo.
    EditHistory history(codeplug);
    const model::Codeplug before = codeplug;
    const ChannelChanges changes{.power = model::Power::Low,
                                 .vox = true,
                                 .rxTone = model::Tone::fromIndex(2),
                                 .txOffset = -kUnitsPerMHz};
    // Four kinds of change across five rows, recorded as one history step.
    ASSERT_TRUE(applyChannelChanges(codeplug, firstFive, changes).applied());
    ASSERT_TRUE(history.record(codeplug));
    ASSERT_TRUE(history.undo(codeplug));
    EXPECT_EQ(codeplug, before);
    // After the undo nothing is left to undo, so the whole change was one step.
    EXPECT_FALSE(history.canUndo());
}

TEST(ParseOffset, TakesASignedNumberOfMegahertz) {
    struct Case {
        const char* text;
        std::optional<FrequencyUnits> units;
    };
    // One megahertz is 100000 units, so 5 gives 500000 and 0.00625 gives 625. A sign is optional
    // and "-0" reads as 0. 999.99999 is accepted and 1000 is refused. A leading dot, a comma, a
    // unit suffix, a doubled sign, a lone sign and empty text all give no value.
    const Case cases[] = {
        {"5", 500000},
        {"+5", 500000},
        {"-0.6", -60000},
        {"0", 0},
        {"-0", 0},
        {"0.00625", 625},
        {"999.99999", 99999999},
        {"1000", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"5 MHz", std::nullopt},
        {"--5", std::nullopt},
        {".5", std::nullopt},
        {"5,5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseOffset(c.text), c.units) << c.text;
    }
}

}  // namespace
}  // namespace hm3300::editor
