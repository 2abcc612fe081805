/*
 * Tests how a typed frequency becomes part of a channel. commitEdit commits the cell of the edit
 * state's column, or a frequency kept in the state by typeFrequency. commitChannel normalises both
 * frequencies of a row, as when it is left. setFrequency and setTone are used by the command line.
 * A commit on an empty row adds the new channel defaults and copies the receive frequency into an
 * empty transmit one. An empty receive frequency deletes the channel. A frequency outside the
 * receive band is clamped to the band and reported as a BandMove. An unreadable band changes
 * nothing.
 */
#include "editor/channel_commit.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "editor/grid_editing.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class ChannelCommit : public ::testing::Test {
protected:
    model::Codeplug codeplug = test::editingCodeplug();
    words::ValueWords texts = test::chineseTexts();
    // This refers to row 7 of codeplug. It works only because codeplug is declared, and so
    // initialised, before it. Assigning to channel replaces that row.
    model::Channel& channel = codeplug.channels.row(7);

    // Builds an edit state on row 7 in the given column and returns only the commit's error,
    // dropping any band moves.
    std::optional<EditError> commitAt(int column) {
        EditState state{7, column, 0, false};
        return commitEdit(state, codeplug).error;
    }
};

TEST_F(ChannelCommit, ATypedReceiveFrequencyBecomesAChannelWithTheDefaults) {
    setFieldFromText(channel, ChannelField::RxFreq, "435");
    // A row emptied by the radio read keeps its voice mode; the defaults replace it.
    setFieldFromText(channel, ChannelField::VoiceMode, texts.scrambler);
    // The row held no channel before, so the commit fills every field with the defaults shown
    // below. The scrambler voice mode is not kept.
    ASSERT_FALSE(commitAt(GridColumn::RxFreq));

    model::Channel expected;
    const std::pair<ChannelField, std::string> fields[] = {
        {ChannelField::RxFreq, "435.00000"}, {ChannelField::RxTone, "禁用"},
        {ChannelField::TxFreq, "435.00000"}, {ChannelField::TxTone, "禁用"},
        {ChannelField::Power, "高功率"},     {ChannelField::Bandwidth, "宽带"},
        {ChannelField::ScanAdd, "启用"},     {ChannelField::Dtmf, "禁用"},
        {ChannelField::PttId, "禁用"},       {ChannelField::Alias, ""},
        {ChannelField::TailElim, "启用"},    {ChannelField::Vox, "禁用"},
        {ChannelField::BusyLock, "禁用"},    {ChannelField::RxCode, "0"},
        {ChannelField::TxCode, "0"},         {ChannelField::VoiceMode, "禁用"},
    };
    for (const auto& [field, text] : fields) {
        setFieldFromText(expected, field, text);
    }
    // The transmit frequency is copied from the normalised receive one, both codes become "0" and
    // the alias stays empty.
    EXPECT_EQ(channel, expected);
}

TEST_F(ChannelCommit, AnExistingChannelNormalizesOnlyTheEditedFrequency) {
    channel = test::sampleChannel("435.00000");
    setFieldFromText(channel, ChannelField::RxFreq, "435.1");
    setFieldFromText(channel, ChannelField::TxFreq, "440.0062");
    model::Channel expected = channel;
    setFieldFromText(expected, ChannelField::TxFreq, "440.00625");
    // Committing the transmit column turns "440.0062" into "440.00625" but leaves the receive text
    // "435.1" exactly as typed.
    ASSERT_FALSE(commitAt(GridColumn::TxFreq));
    EXPECT_EQ(channel, expected);

    setFieldFromText(expected, ChannelField::RxFreq, "435.10000");
    ASSERT_FALSE(commitAt(GridColumn::RxFreq));
    EXPECT_EQ(channel, expected);

    // Columns other than the frequencies commit nothing.
    setFieldFromText(channel, ChannelField::TxFreq, "441");
    setFieldFromText(expected, ChannelField::TxFreq, "441");
    // A Power commit leaves the raw "441" in place; only an edit in a frequency column, or
    // commitChannel, normalises it.
    ASSERT_FALSE(commitAt(GridColumn::Power));
    EXPECT_EQ(channel, expected);
}

TEST_F(ChannelCommit, AnEmptiedTransmitFrequencyTakesTheReceiveFrequency) {
    channel = test::sampleChannel("435.12500");
    for (const int column : {GridColumn::TxFreq, GridColumn::RxFreq}) {
        setFieldFromText(channel, ChannelField::TxFreq, "");
        // The empty transmit frequency is filled from the receive frequency whichever of the two
        // columns is committed.
        ASSERT_FALSE(commitAt(column));
        EXPECT_EQ(fieldTextOf(channel, ChannelField::TxFreq), "435.12500");
    }
}

TEST_F(ChannelCommit, AnEmptiedReceiveFrequencyEmptiesTheWholeChannel) {
    for (const int column : {GridColumn::RxFreq, GridColumn::TxFreq, GridColumn::Alias}) {
        channel = test::sampleChannel("435.12500");
        // Delete on the grid empties the visible cells; the commit takes the rest.
        channel.clearVisible();
        // Even the Alias column clears the whole channel here, unlike the Power commit above,
        // because the receive frequency is empty.
        ASSERT_FALSE(commitAt(column));
        EXPECT_EQ(channel, model::Channel()) << column;
    }
}

TEST_F(ChannelCommit, AnUnreadableBandChangesNothing) {
    codeplug.bands[model::BandListId::BAND_Rx] = {{"abc"}, 0};
    setFieldFromText(channel, ChannelField::RxFreq, "435");
    const auto error = commitAt(GridColumn::RxFreq);
    ASSERT_TRUE(error);
    // The error carries the band text that could not be read.
    EXPECT_EQ(error->text, "abc");
    model::Channel typed;
    setFieldFromText(typed, ChannelField::RxFreq, "435");
    EXPECT_EQ(channel, typed);

    channel = test::sampleChannel("435.12500");
    setFieldFromText(channel, ChannelField::TxFreq, "");
    const model::Channel before = channel;
    // Filling the empty transmit frequency is held back too: commitChannel changes nothing while
    // the band cannot be read.
    EXPECT_TRUE(commitChannel(7, codeplug).error);
    EXPECT_EQ(channel, before);
}

TEST_F(ChannelCommit, LeavingAChannelNormalizesBothFrequencies) {
    channel = test::sampleChannel("435.12500");
    setFieldFromText(channel, ChannelField::RxFreq, "435.1");
    setFieldFromText(channel, ChannelField::TxFreq, "440.0062");
    ASSERT_FALSE(commitChannel(7, codeplug).error);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "435.10000");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxFreq), "440.00625");

    model::Channel& fresh = codeplug.channels.row(8);
    setFieldFromText(fresh, ChannelField::RxFreq, "446");
    ASSERT_FALSE(commitChannel(8, codeplug).error);
    // A row given only a receive frequency gets a copied transmit frequency and the defaults on
    // leaving, as a cell commit would give it.
    EXPECT_EQ(fieldTextOf(fresh, ChannelField::TxFreq), "446.00000");
    EXPECT_EQ(fieldTextOf(fresh, ChannelField::TailElim), texts.on);
}

TEST_F(ChannelCommit, NamesEveryFrequencyMovedIntoTheBand) {
    // With this band, 145.5 is clamped to the lower end "400.00000", and both 500 and 4351 are
    // clamped to "469.97500". Each BandMove holds the typed text, the band and the result.
    const model::BandRange band = *model::parseBandRange("400-470MHz");
    channel = test::sampleChannel("435.00000");
    setFieldFromText(channel, ChannelField::RxFreq, "145.5");
    setFieldFromText(channel, ChannelField::TxFreq, "500");
    const EditOutcome left = commitChannel(7, codeplug);
    EXPECT_EQ(left.moves,
              (std::vector<BandMove>{{"145.5", band, "400.00000"}, {"500", band, "469.97500"}}));

    model::Channel& fresh = codeplug.channels.row(8);
    setFieldFromText(fresh, ChannelField::RxFreq, "4351");
    EditState state{8, GridColumn::RxFreq, 0, true};
    const EditOutcome created = commitEdit(state, codeplug);
    EXPECT_EQ(created.moves, (std::vector<BandMove>{{"4351", band, "469.97500"}}));
    // The transmit frequency of the new channel is copied after clamping, so it gets the clamped
    // value and not "4351".
    EXPECT_EQ(fieldTextOf(fresh, ChannelField::TxFreq), "469.97500");
}

// Typing leaves the document as it is; the commit puts the typed frequency into its cell,
// wherever the editor stands by then, or keeps it typed when it cannot.
TEST_F(ChannelCommit, ATypedFrequencyStaysWithTheEditorUntilItIsCommitted) {
    EditState state{7, GridColumn::RxFreq, 0, false};
    // The text is kept in the edit state for row 7's receive column, and the channel is not
    // touched. typedInto gives a pointer to the kept text, or nullptr for any other cell.
    typeFrequency(state, codeplug.channels, 7, GridColumn::RxFreq, "435.1");
    EXPECT_EQ(*state.typedInto(GridColumn::RxFreq, 7), "435.1");
    EXPECT_EQ(state.typedInto(GridColumn::TxFreq, 7), nullptr);
    EXPECT_FALSE(channel.exists());
    state.editColumn = GridColumn::Alias;
    // The editor has moved to the Alias column, yet the commit still writes the kept receive text
    // into row 7, normalised and with the defaults. It also clears typedFrequency.
    EXPECT_FALSE(commitEdit(state, codeplug).error);
    EXPECT_FALSE(state.typedFrequency);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "435.10000");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::Power), "高功率") << "a new channel's defaults";

    typeFrequency(state, codeplug.channels, 7, GridColumn::TxFreq, "43x");
    // An unreadable typed text comes back as an UnreadableFrequency error that carries the text,
    // and the row is left as it was.
    EXPECT_EQ(commitEdit(state, codeplug).error,
              (EditError{EditError::Kind::UnreadableFrequency, "43x"}));
    EXPECT_TRUE(state.typedFrequency) << "the text waits for the next commit";
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "435.10000");
}

// The operations the command line's set uses take a channel number and a field.
TEST_F(ChannelCommit, SetFrequencyGivesTheNormalisedValueOrAReasonAndThenChangesNothing) {
    // Row 7 is empty, so "480" creates a channel. It is clamped to the band's top and also copied
    // into the transmit frequency.
    EXPECT_FALSE(setFrequency(codeplug, 7, ChannelField::RxFreq, "480").error);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::RxFreq), "469.97500");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxFreq), "469.97500");
    const model::Channel before = channel;
    EXPECT_TRUE(setFrequency(codeplug, 7, ChannelField::TxFreq, "4.3.5").error);
    EXPECT_EQ(channel, before);
    EXPECT_FALSE(setFrequency(codeplug, 7, ChannelField::TxFreq, "").error);
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxFreq), "469.97500") << "the receive one";
    // Tone index 160 is "D023I", the same index the channel page shows for that text.
    setTone(codeplug.channels, 7, ChannelField::TxTone, *model::Tone::fromIndex(160));
    EXPECT_EQ(fieldTextOf(channel, ChannelField::TxTone), "D023I");
    EXPECT_FALSE(setFrequency(codeplug, 7, ChannelField::RxFreq, "").error);
    EXPECT_EQ(channel, model::Channel()) << "an empty receive frequency deletes the channel";
}

TEST_F(ChannelCommit, OnlyATypedFrequencyOrAChannelWithoutDefaultsIsPending) {
    EditState state{7, GridColumn::RxFreq, 0, false};
    // An empty row with nothing typed has nothing pending.
    EXPECT_FALSE(editPending(state, codeplug.channels));
    channel = test::sampleChannel("145.00000");
    // A complete channel outside the receive band is not pending; only a commit would clamp it.
    EXPECT_FALSE(editPending(state, codeplug.channels)) << "a channel of another band stays";
    typeFrequency(state, codeplug.channels, 7, GridColumn::RxFreq, "145");
    EXPECT_TRUE(editPending(state, codeplug.channels));
    state.typedFrequency.reset();
    setFieldFromText(channel, ChannelField::RxTone, "");
    // With nothing typed, a channel whose receive tone is empty counts as pending, since a commit
    // would fill in the defaults.
    EXPECT_TRUE(editPending(state, codeplug.channels));
}

}  // namespace
}  // namespace hm3300::editor
