/*
 * Checks the channel grid's editing rules over an EditState and a ChannelTable. arriveAt moves the
 * state to a cell and returns which overlay editor opens; on a switch column such as Power it also
 * flips the value, unless suppressNextToggle was called first. flipSwitch, chooseTone,
 * emptyFrequencyCell, deleteVisibleCells and typeOnGrid act on the cell the state last arrived on.
 * The key filters decide which characters the frequency and alias cells keep. Row 4 holds a
 * complete channel and row 9 stays empty.
 */
#include "editor/grid_editing.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "editor/cell_key_filters.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class GridEditing : public ::testing::Test {
protected:
    // Built-in value words; switch cells are compared against these texts.
    words::ValueWords texts = test::chineseTexts();
    model::ChannelTable channels;
    EditState state;

    // sampleChannel sets hidden attributes such as busyLock, so a later check can show that
    // deleteVisibleCells keeps them.
    void SetUp() override { channels.row(4) = test::sampleChannel("435.12500"); }

    // Each call is a click: arriving on the Power cell of row 4 flips it unless a toggle was
    // suppressed, and the returned text shows the result.
    std::string clickPower() {
        arriveAt(state, channels, GridColumn::Power, 4);
        return fieldTextOf(channels.row(4), ChannelField::Power);
    }
};

TEST_F(GridEditing, EachColumnOpensItsEditorOnAChannelAndOnlyTheReceiveFrequencyOnAnEmptyRow) {
    using E = OverlayEditor;
    // One expected editor per column index, in GridColumn order, for the complete channel in row
    // 4: the frequency and tone columns open their editors and Alias its text editor.
    const E onChannel[] = {E::None, E::Frequency, E::Tone, E::Frequency, E::Tone,  E::None,
                           E::None, E::None,      E::None, E::None,      E::Alias, E::None};
    for (int column = 0; column < GridColumn::Count; ++column) {
        // Taken again on each pass because arriving on row 4 may flip a switch cell; only the
        // arrival on the empty row 9 must leave the table as it was.
        const model::ChannelTable before = channels;
        EXPECT_EQ(arriveAt(state, channels, column, 9),
                  column == GridColumn::RxFreq ? E::Frequency : E::None)
            << column;
        EXPECT_EQ(channels, before) << "an empty row changes nothing, column " << column;
        EXPECT_EQ(state.currentLine, 9);
        EXPECT_EQ(state.editColumn, column);

        EXPECT_EQ(arriveAt(state, channels, column, 4), onChannel[static_cast<std::size_t>(column)])
            << column;
    }
    EXPECT_EQ(state.editRow, 4) << "set by the tone columns";
}

// The sample channel starts with the high word, so clicks give low, high, low. A suppressed toggle
// turns the next arrival into a plain move and is used up by it.
TEST_F(GridEditing, ClicksFlipTheSwitchColumnsAndMovesDoNot) {
    EXPECT_EQ(clickPower(), texts.low);
    EXPECT_EQ(clickPower(), texts.high);
    EXPECT_EQ(clickPower(), texts.low);

    suppressNextToggle(state);
    EXPECT_EQ(clickPower(), texts.low);
    EXPECT_FALSE(state.skipNextToggle) << "cleared by the arrival";
    EXPECT_EQ(clickPower(), texts.high);

    // An arrival elsewhere clears it too.
    suppressNextToggle(state);
    // Arriving on Alias uses up the suppression, so the following Power click flips high to low
    // again.
    arriveAt(state, channels, GridColumn::Alias, 4);
    EXPECT_EQ(clickPower(), texts.low);
}

// Space and Enter flip the switch cell the grid stands on, and only a switch of a channel.
TEST_F(GridEditing, AKeyFlipsTheSwitchCellOfAChannelOnly) {
    // The toggle is suppressed so the arrival itself does not flip the cell; the expected row is
    // built with toggleField on a copy, and flipSwitch must produce the same row.
    for (const int column : {GridColumn::Power, GridColumn::Dtmf}) {
        suppressNextToggle(state);
        arriveAt(state, channels, column, 4);
        model::Channel toggled = channels.row(4);
        toggleField(toggled, column);
        EXPECT_TRUE(flipSwitch(state, channels));
        EXPECT_EQ(channels.row(4), toggled);
    }
    const model::ChannelTable before = channels;
    arriveAt(state, channels, GridColumn::Alias, 4);
    EXPECT_FALSE(flipSwitch(state, channels));
    // ScanAdd is a switch column, but row 9 holds no channel, so nothing flips.
    arriveAt(state, channels, GridColumn::ScanAdd, 9);
    EXPECT_FALSE(flipSwitch(state, channels));
    EXPECT_EQ(channels, before);
}

TEST_F(GridEditing, EverySwitchColumnTogglesBetweenItsTwoWords) {
    struct Case {
        int column;
        std::string cell;
        std::string toggled;
    };
    // Each cell text goes in through setFieldFromText and the toggled value is read back as text,
    // so a case shows both how the text is read and which word follows it.
    const Case cases[] = {
        {GridColumn::Power, texts.high, texts.low},
        {GridColumn::Power, texts.low, texts.high},
        // A word of another language is its value; a text of no known word, or none, becomes
        // the first value.
        {GridColumn::Power, "Low", texts.high},
        {GridColumn::Power, "low", texts.high},
        {GridColumn::Bandwidth, texts.wide, texts.narrow},
        {GridColumn::Bandwidth, "", texts.wide},
        {GridColumn::ScanAdd, texts.off, texts.on},
        {GridColumn::Dtmf, texts.on, texts.off},
        {GridColumn::PttId, "OFF", texts.on},
        {GridColumn::PttId, "of", texts.off},
    };
    for (const Case& c : cases) {
        model::Channel channel;
        setFieldFromText(channel, *fieldOfColumn(c.column), c.cell);
        toggleField(channel, c.column);
        EXPECT_EQ(fieldTextOf(channel, *fieldOfColumn(c.column)), c.toggled)
            << c.column << " " << c.cell;
    }
}

// chooseTone writes into the tone column the state last arrived on and sets both the tone text and
// its code cell: index 53 stores D023N with code 53, and index 0 stores the off word with code 0.
TEST_F(GridEditing, TheToneListWritesTheToneAndItsCodeIntoTheCellItWasOpenedOn) {
    arriveAt(state, channels, GridColumn::RxTone, 4);
    chooseTone(state, channels, 53);
    EXPECT_EQ(fieldTextOf(channels.row(4), ChannelField::RxTone), "D023N");
    EXPECT_EQ(fieldTextOf(channels.row(4), ChannelField::RxCode), "53");

    arriveAt(state, channels, GridColumn::TxTone, 4);
    chooseTone(state, channels, 0);
    EXPECT_EQ(fieldTextOf(channels.row(4), ChannelField::TxTone), texts.off);
    EXPECT_EQ(fieldTextOf(channels.row(4), ChannelField::TxCode), "0");

    // A channel deleted meanwhile gets no tone back.
    channels.row(4).clear();
    // The state still points at the TxTone cell of row 4, yet choosing tone index 2 must not bring
    // the cleared channel back.
    chooseTone(state, channels, 2);
    EXPECT_EQ(channels.row(4), model::Channel());
}

TEST_F(GridEditing, DeleteEmptiesTheVisibleCellsAndBackspaceACompleteFrequency) {
    state = {4, GridColumn::TxFreq, 0, false};
    const model::Channel before = channels.row(4);
    // Deleting a complete frequency leaves the channel untouched and records an empty typed text
    // for TxFreq on row 4, for a commit to apply. Once that typed entry exists the cell no longer
    // shows a complete frequency, so a second call does nothing.
    EXPECT_TRUE(emptyFrequencyCell(state, channels));
    EXPECT_EQ(*state.typedInto(GridColumn::TxFreq, 4), "") << "typed, to be committed";
    EXPECT_EQ(channels.row(4), before);
    EXPECT_FALSE(emptyFrequencyCell(state, channels)) << "only a complete frequency";
    state.typedFrequency.reset();
    // "435.1" is not a complete frequency as stored (compare 435.12500), so it is not emptied
    // either.
    setFieldFromText(channels.row(4), ChannelField::TxFreq, "435.1");
    EXPECT_FALSE(emptyFrequencyCell(state, channels)) << "only a complete frequency";
    state.editColumn = GridColumn::Alias;
    EXPECT_FALSE(emptyFrequencyCell(state, channels));

    // deleteVisibleCells drops a pending typed frequency along with the visible fields, leaving no
    // channel, while hidden attributes such as busyLock remain.
    typeFrequency(state, channels, 4, GridColumn::TxFreq, "4");
    deleteVisibleCells(state, channels);
    EXPECT_FALSE(state.typedFrequency);
    const model::Channel& channel = channels.row(4);
    EXPECT_FALSE(channel.exists());
    EXPECT_EQ(fieldTextOf(channel, ChannelField::Alias), "");
    EXPECT_EQ(fieldTextOf(channel, ChannelField::BusyLock), texts.on) << "hidden attributes stay";
}

TEST_F(GridEditing, TypingOnTheGridStartsANewEntryInTheOpenEditor) {
    using A = GridTyping::Action;
    struct Case {
        int column;
        int row;
        char32_t key;
        bool enter;
        OverlayEditor open;
        A action;
        std::string text;
    };
    // On an empty row only RxFreq takes keys, and a point cannot start an entry. The alias editor
    // starts with empty text on a refused key or backspace, and Enter either focuses the frequency
    // editor or closes the alias one. Nothing happens when the overlay editor is not open or the
    // column is a switch.
    const Case cases[] = {
        {GridColumn::RxFreq, 9, U'4', false, OverlayEditor::Frequency, A::StartFrequency, "4"},
        {GridColumn::RxFreq, 9, U'.', false, OverlayEditor::Frequency, A::Nothing, ""},
        {GridColumn::RxFreq, 9, U'\r', true, OverlayEditor::Frequency, A::FocusFrequencyEditor, ""},
        {GridColumn::RxFreq, 9, U'4', false, OverlayEditor::None, A::Nothing, ""},
        {GridColumn::TxFreq, 4, U'7', false, OverlayEditor::Frequency, A::StartFrequency, "7"},
        {GridColumn::TxFreq, 9, U'7', false, OverlayEditor::Frequency, A::Nothing, ""},
        {GridColumn::Alias, 4, U'b', false, OverlayEditor::Alias, A::StartAlias, "b"},
        {GridColumn::Alias, 4, U'!', false, OverlayEditor::Alias, A::StartAlias, ""},
        {GridColumn::Alias, 4, U'\b', false, OverlayEditor::Alias, A::StartAlias, ""},
        {GridColumn::Alias, 4, U'\r', true, OverlayEditor::Alias, A::CloseAliasEditor, ""},
        {GridColumn::Alias, 4, U'b', false, OverlayEditor::None, A::Nothing, ""},
        {GridColumn::Power, 4, U'1', false, OverlayEditor::None, A::Nothing, ""},
    };
    for (const Case& c : cases) {
        state = {c.row, c.column, 0, false};
        const GridTyping typing = typeOnGrid(state, channels, c.key, c.enter, c.open);
        EXPECT_EQ(typing.action, c.action) << c.column << " " << static_cast<int>(c.key);
        EXPECT_EQ(typing.text, c.text) << c.column << " " << static_cast<int>(c.key);
    }
}

// Feeds keys one at a time through frequencyKeyAccepted, checked against the text built so far, as
// the cell does during typing.
std::string typeFrequency(std::string_view keys) {
    std::string field;
    for (char key : keys) {
        if (frequencyKeyAccepted(field, static_cast<unsigned char>(key))) {
            field += key;
        }
    }
    return field;
}

// The point is refused before three digits and a second time, and other characters are dropped, so
// "43.5" types as 435. filterFrequencyText, which takes a whole text, keeps the first point
// wherever it stands: "43.5.125x" gives 43.5125, and deleting a first digit does not remove the
// point.
TEST(CellKeyFilters, APointFollowsThreeDigitsOnce) {
    EXPECT_EQ(typeFrequency(".435"), "435");
    EXPECT_EQ(typeFrequency("43.5"), "435");
    EXPECT_EQ(typeFrequency("435.1.25"), "435.125");
    EXPECT_EQ(typeFrequency("4351.5"), "4351.5");
    EXPECT_EQ(typeFrequency("4a3-5 "), "435");
    EXPECT_TRUE(frequencyKeyAccepted("435.1", U'\b'));
    EXPECT_FALSE(frequencyKeyAccepted("435", U'\x16')) << "Ctrl+V";
    EXPECT_EQ(filterFrequencyText("43.5.125x"), "43.5125");
    EXPECT_EQ(filterFrequencyText("35.125"), "35.125") << "a first digit deleted keeps the point";
}

TEST(CellKeyFilters, AliasKeepsWhatTheRadioShowsInUpperCase) {
    std::string typed;
    for (char key : std::string_view("ab-1!,")) {
        if (aliasKeyAccepted(static_cast<unsigned char>(key))) {
            typed += key;
        }
    }
    // '-' passes while '!' and ',' are refused, so "ab-1!," types ab-1 and upper-cases to AB-1.
    EXPECT_EQ(upperCaseAlias(typed), "AB-1");
    // The radio's display shows none of these.
    for (char32_t key : {U'"', U'#', U'(', U')', U':', U'@', U'[', U'^', U'`', U'{', U'~', U'\t',
                         U'\x7F', U'é', U'ß', U'½', U'中', U'\U0001F600'}) {
        EXPECT_FALSE(aliasKeyAccepted(key)) << static_cast<int>(key);
    }
    for (char32_t key : {U' ', U'*', U'+', U'.', U'/', U'_', U'Z', U'z', U'0', U'\b'}) {
        EXPECT_TRUE(aliasKeyAccepted(key)) << static_cast<int>(key);
    }
    // filterAlias drops refused characters, upper-cases the rest and keeps the first six:
    // "abcdefgh" gives ABCDEF. In "café 12345" the two-byte é is dropped whole before counting,
    // giving "CAF 12", and tab, CR and LF are dropped too.
    EXPECT_EQ(filterAlias("rpt-a!,b"), "RPT-AB");
    EXPECT_EQ(filterAlias("abcdefgh"), "ABCDEF");
    EXPECT_EQ(filterAlias("caf\xC3\xA9 12345"), "CAF 12");
    EXPECT_EQ(filterAlias("中文 rpt"), " RPT");
    EXPECT_EQ(filterAlias("a\tb\r\n"), "AB");
}

}  // namespace
}  // namespace hm3300::editor
