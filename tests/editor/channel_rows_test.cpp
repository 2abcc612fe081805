/*
 * Tests the row operations over a channel table whose 128 rows each hold a distinct channel. Each
 * row's channel can be rebuilt by numbered(), so shifts show up as mismatches. deleteRows closes
 * up the gaps, insertEmptyRow pushes rows down, pasteRows overwrites in place and emptyRows clears
 * rows without moving the others.
 */
#include "editor/channel_rows.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class ChannelRowsTest : public ::testing::Test {
protected:
    ChannelRowsTest() {
        for (int number = 1; number <= model::ChannelTable::kRows; ++number) {
            // Filling every row means that any shift, and any row lost at the bottom, changes what
            // is compared.
            channels.row(number) = numbered(number);
        }
    }

    // Channel `number` carries its number in its alias and its frequency, hidden
    // attributes set apart from the defaults.
    model::Channel numbered(int number) const {
        model::Channel channel =
            test::sampleChannel(std::to_string(400 + number).append(".00000").c_str());
        setFieldFromText(channel, ChannelField::Alias, "CH" + std::to_string(number));
        return channel;
    }

    model::ChannelTable channels;
};

TEST_F(ChannelRowsTest, DeleteMovesTheRowsBelowUpAndInsertMovesThemDown) {
    const int removed[] = {2, 5, 6};
    // After rows 2, 5 and 6 are removed, the survivors close up: row 3 moves to row 2, row 4 to
    // row 3 and row 7 to row 4. The last three rows end up as default channels.
    deleteRows(channels, removed);
    EXPECT_EQ(channels.row(1), numbered(1));
    EXPECT_EQ(channels.row(2), numbered(3));
    EXPECT_EQ(channels.row(4), numbered(7));
    EXPECT_EQ(channels.row(125), numbered(128));
    EXPECT_FALSE(channels.row(126).exists());
    EXPECT_EQ(channels.row(128), model::Channel());

    // Everything from row 2 down moves one row lower, so the old row 128, now at row 125, ends up
    // at row 126.
    insertEmptyRow(channels, 2);
    EXPECT_EQ(channels.row(2), model::Channel());
    EXPECT_EQ(channels.row(3), numbered(3));
    EXPECT_EQ(channels.row(126), numbered(128));
}

TEST_F(ChannelRowsTest, InsertLosesRow128OnlyWhenItHoldsAChannel) {
    EXPECT_TRUE(insertDropsChannel(channels));
    // An empty receive frequency alone makes row 128 count as holding no channel.
    setFieldFromText(channels.row(128), ChannelField::RxFreq, "");
    EXPECT_FALSE(insertDropsChannel(channels));
}

TEST_F(ChannelRowsTest, PasteOverwritesDownToRow128) {
    const int copied[] = {1, 3, 4};
    std::vector<model::Channel> rows = copyRows(channels, copied);
    rows[0].power = model::Power::Low;
    // The return value is the number of rows written. The copy changed in rows[0] is what lands in
    // row 10, and row 13 is left untouched.
    EXPECT_EQ(pasteRows(channels, 10, rows), 3);
    EXPECT_EQ(fieldTextOf(channels.row(10), ChannelField::Alias), "CH1");
    EXPECT_TRUE(channels.row(10).power.is(model::Power::Low));
    EXPECT_EQ(channels.row(11), numbered(3));
    EXPECT_EQ(channels.row(12), numbered(4));
    EXPECT_EQ(channels.row(13), numbered(13));

    // Starting at row 127, only two rows fit and the third is dropped.
    EXPECT_EQ(pasteRows(channels, 127, rows), 2) << "the third row does not fit";
    EXPECT_EQ(channels.row(128), numbered(3));
}

TEST_F(ChannelRowsTest, EmptyRowsLeavesTheOthersInPlace) {
    const int cut[] = {4};
    emptyRows(channels, cut);
    EXPECT_EQ(channels.row(4), model::Channel());
    EXPECT_EQ(channels.row(5), numbered(5));
}

}  // namespace
}  // namespace hm3300::editor
