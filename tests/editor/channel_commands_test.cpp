/*
 * Tests the row commands of the channel grid. moveChannelUp and moveChannelDown first commit the
 * edit in progress, then either move the current row onto an empty neighbour or swap it with a
 * filled one, and they keep EditState's current line on the moved row. Whether a row moves depends
 * on the cell in the chosen column. Rows 1 and 128 are hard ends. deleteChannel resets a whole
 * row. Every test works on the fixture's codeplug through row().
 */
#include "editor/channel_commands.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class ChannelCommands : public ::testing::Test {
protected:
    model::Codeplug codeplug = test::editingCodeplug();
    words::ValueWords texts = test::chineseTexts();
    model::Channel five = test::sampleChannel("435.12500");
    model::Channel six = test::sampleChannel("446.00625");

    // Returns a reference into the fixture's codeplug, so assigning through it changes the table
    // the commands act on.
    model::Channel& row(int number) { return codeplug.channels.row(number); }
};

TEST_F(ChannelCommands, MoveDownOntoAnEmptyRowTakesTheHiddenAttributesAlong) {
    row(5) = five;
    EditState state{5, GridColumn::RxFreq, 0, false};
    ASSERT_FALSE(moveChannelDown(state, codeplug).error);
    // Row 5 equals a default Channel, so nothing stays behind, not even the attributes the grid
    // does not show.
    EXPECT_EQ(row(5), model::Channel());
    EXPECT_EQ(row(6), five);
    EXPECT_EQ(state.currentLine, 6);

    row(7) = six;
    ASSERT_FALSE(moveChannelUp(state, codeplug).error);
    EXPECT_EQ(row(5), five);
    EXPECT_EQ(state.currentLine, 5);
    // Row 6 is empty again at this point, so the first move lands on it and the second one swaps
    // with the channel in row 7.
    ASSERT_FALSE(moveChannelDown(state, codeplug).error);
    ASSERT_FALSE(moveChannelDown(state, codeplug).error);
    EXPECT_EQ(row(6), six) << "swapped with its neighbour";
    EXPECT_EQ(row(7), five);
}

TEST_F(ChannelCommands, TheCellInTheChosenColumnDecidesWhetherARowMoves) {
    struct Case {
        int column;
        const char* alias;
        bool moves;
    };
    // Only the alias is varied, so the result shows which columns count as filled: an empty alias
    // cell holds the row back, while the Power and More cells let it move even when the alias is
    // empty.
    const Case cases[] = {
        {GridColumn::Alias, "", false},    {GridColumn::Alias, "RPT", true},
        {GridColumn::Power, "", true},     {GridColumn::More, "", true},
        {GridColumn::Label, "RPT", false},
    };
    for (const Case& c : cases) {
        row(5) = five;
        setFieldFromText(row(5), ChannelField::Alias, c.alias);
        const model::Channel moved = row(5);
        // Row 4 is emptied on each pass, so a move always lands on an empty row and a row that
        // stays put can be told apart by comparing with the copy taken before.
        row(4).clear();
        EditState state{5, c.column, 0, false};
        ASSERT_FALSE(moveChannelUp(state, codeplug).error);
        EXPECT_EQ(row(4) == moved, c.moves) << c.column << " " << c.alias;
        EXPECT_EQ(state.currentLine, c.moves ? 4 : 5);
    }
    // With ">>" chosen an empty row moves too.
    codeplug.channels.clearAll();
    row(9) = six;
    // Row 10 is empty and row 9 holds a channel, so the swap puts that channel into row 10.
    EditState state{10, GridColumn::More, 0, false};
    ASSERT_FALSE(moveChannelUp(state, codeplug).error);
    EXPECT_EQ(row(10), six);
}

TEST_F(ChannelCommands, NothingMovesBeyondTheFirstAndLastRow) {
    row(1) = five;
    row(128) = six;
    EditState top{1, GridColumn::RxFreq, 0, false};
    EditState bottom{128, GridColumn::RxFreq, 0, false};
    // At either end the command still reports no error; it only leaves the row and the current
    // line where they are.
    ASSERT_FALSE(moveChannelUp(top, codeplug).error);
    ASSERT_FALSE(moveChannelDown(bottom, codeplug).error);
    EXPECT_EQ(row(1), five);
    EXPECT_EQ(row(128), six);
    EXPECT_EQ(top.currentLine, 1);
    EXPECT_EQ(bottom.currentLine, 128);
}

TEST_F(ChannelCommands, AMoveCommitsFirstAndStopsWhenTheCommitCannot) {
    // Only the receive frequency is typed, as text that is not normalised yet; the move must
    // commit it into a full channel before moving it.
    setFieldFromText(row(5), ChannelField::RxFreq, "435");
    EditState state{5, GridColumn::RxFreq, 0, false};
    ASSERT_FALSE(moveChannelDown(state, codeplug).error);
    EXPECT_EQ(fieldTextOf(row(6), ChannelField::RxFreq), "435.00000");
    EXPECT_EQ(fieldTextOf(row(6), ChannelField::Power), texts.high);

    // A band list whose only entry cannot be read as a range makes every commit fail, so the move
    // reports that error, leaves the raw "436" in row 6 and keeps the current line there.
    codeplug.bands[model::BandListId::BAND_Rx] = {{"x"}, 0};
    setFieldFromText(row(6), ChannelField::RxFreq, "436");
    EXPECT_TRUE(moveChannelDown(state, codeplug).error);
    EXPECT_EQ(fieldTextOf(row(6), ChannelField::RxFreq), "436");
    EXPECT_EQ(state.currentLine, 6);
}

TEST_F(ChannelCommands, DeleteEmptiesAllSixteenFieldsAtOnce) {
    row(5) = five;
    // The Power column is chosen here, yet the whole row is emptied. deleteChannel takes only the
    // channel table, not the codeplug.
    deleteChannel(EditState{5, GridColumn::Power, 0, false}, codeplug.channels);
    EXPECT_EQ(row(5), model::Channel());
}

}  // namespace
}  // namespace hm3300::editor
