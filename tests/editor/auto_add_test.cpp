/*
 * Tests the grid's auto-add button. `pressAutoAdd` starts from the current line, and each
 * `repeatAutoAdd`, standing for one repeat of the held button, adds the next channel one frequency
 * step up. Each call returns an `AutoAddStep` with the grid row it filled, any band moves and any
 * error. The fixture keeps one codeplug and one `EditState` across these calls, so
 * `state.currentLine` carries each step's row into the next call. Frequencies are compared as
 * `fieldTextOf` shows them in the grid.
 */
#include "editor/auto_add.h"

#include <gtest/gtest.h>

#include <vector>

#include "editing_fixture.h"
#include "editor/grid_editing.h"
#include "support/channel_texts.h"

namespace hm3300::editor {
namespace {

using test::ChannelField;

class AutoAdd : public ::testing::Test {
protected:
    model::Codeplug codeplug = test::editingCodeplug();
    words::ValueWords texts = test::chineseTexts();
    EditState state;

    // The press and `repeats` repeats of the held button; the receive frequencies of rows
    // `first` to the current line.
    std::vector<std::string> hold(int repeats, int first) {
        EXPECT_FALSE(pressAutoAdd(state, codeplug).error);
        for (int i = 0; i < repeats; ++i) {
            EXPECT_FALSE(repeatAutoAdd(state, codeplug).error);
        }
        // The seed row `first` is listed too, so `hold(1, 10)` yields three texts: the seed, the
        // press and one repeat.
        std::vector<std::string> frequencies;
        for (int row = first; row <= state.currentLine; ++row) {
            frequencies.push_back(fieldTextOf(codeplug.channels.row(row), ChannelField::RxFreq));
        }
        return frequencies;
    }

    void placeChannel(int row, const char* frequency) {
        // Making the row current is what lets the next press seed from this channel's receive
        // frequency.
        codeplug.channels.row(row) = test::sampleChannel(frequency);
        state.currentLine = row;
    }
};

TEST_F(AutoAdd, FillsAnEmptyRowAtTheBottomOfBandOneThenAddsOneStepAtATime) {
    // With nothing placed, the press fills row 1 at 400.00000 and gives it the new-channel
    // defaults.
    const AutoAddStep press = pressAutoAdd(state, codeplug);
    EXPECT_EQ(press.gridRow, 1);
    model::Channel expected;
    setFieldFromText(expected, ChannelField::RxFreq, "400.00000");
    expected.fillNewChannelDefaults();
    EXPECT_EQ(codeplug.channels.row(1), expected);

    const AutoAddStep repeat = repeatAutoAdd(state, codeplug);
    EXPECT_EQ(repeat.gridRow, 2);
    // A second repeat: rows 2 and 3 step 25 kHz each (400.02500, 400.05000), with transmit equal
    // to receive.
    EXPECT_FALSE(repeatAutoAdd(state, codeplug).error);
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(2), ChannelField::RxFreq), "400.02500");
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(3), ChannelField::RxFreq), "400.05000");
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(3), ChannelField::TxFreq), "400.05000");
    EXPECT_EQ(state.currentLine, 3);
}

TEST_F(AutoAdd, WrapsToTheBottomOfBandOneAfterItsTop) {
    placeChannel(10, "469.97500");
    // 469.97500 + 25 kHz = 470.00000, the band's top and still inside it; the next step goes past
    // it and wraps to 400.00000.
    EXPECT_EQ(hold(1, 10), (std::vector<std::string>{"469.97500", "470.00000", "400.00000"}));
}

TEST_F(AutoAdd, StepsBySixPointTwoFiveKilohertz) {
    // Step choice 1 makes each step 6.25 kHz, so 435.00000 becomes 435.00625, then 435.01250, then
    // 435.01875.
    codeplug.settings.setChoice(model::Option::step, 1);
    placeChannel(20, "435.00000");
    EXPECT_EQ(hold(2, 20),
              (std::vector<std::string>{"435.00000", "435.00625", "435.01250", "435.01875"}));
}

TEST_F(AutoAdd, OverwritesTheChannelsBelowWithoutAsking) {
    placeChannel(31, "446.00000");
    codeplug.channels.row(30) = test::sampleChannel("435.00000");
    state.currentLine = 30;
    // The 446.00000 channel in row 31 is replaced by a fresh 435.02500 channel with defaults; none
    // of its fields survive.
    hold(0, 30);
    model::Channel expected;
    setFieldFromText(expected, ChannelField::RxFreq, "435.02500");
    expected.fillNewChannelDefaults();
    EXPECT_EQ(codeplug.channels.row(31), expected);
}

TEST_F(AutoAdd, APressOnATypedButUncommittedChannelOnlyCommitsIt) {
    // Row 5 was empty, so "435.1" exists only as typed text; the press commits it (transmit
    // 435.10000), adds nothing and returns no row.
    setFieldFromText(codeplug.channels.row(5), ChannelField::RxFreq, "435.1");
    state.currentLine = 5;
    const AutoAddStep press = pressAutoAdd(state, codeplug);
    EXPECT_FALSE(press.gridRow);
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(5), ChannelField::TxFreq), "435.10000");
    EXPECT_FALSE(codeplug.channels.row(6).exists());
    EXPECT_EQ(state.currentLine, 5);
    // Holding on continues from it.
    EXPECT_EQ(repeatAutoAdd(state, codeplug).gridRow, 6);
    EXPECT_EQ(fieldTextOf(codeplug.channels.row(6), ChannelField::RxFreq), "435.12500");
}

// A frequency typed into an existing channel and not yet committed is committed first,
// as the move commands do: it is neither kept as typed nor the seed of the next channel.
TEST_F(AutoAdd, APressCommitsATypedFrequencyOfAnExistingChannelFirst) {
    struct Case {
        ChannelField field;
        int column;
    };
    for (const Case& typed : {Case{ChannelField::TxFreq, GridColumn::TxFreq},
                              {ChannelField::RxFreq, GridColumn::RxFreq}}) {
        placeChannel(5, "435.00000");
        codeplug.channels.row(6) = test::sampleChannel("446.00000");
        // `placeChannel` resets row 5 on each pass, so each pass starts from the same 435.00000
        // channel.
        state.editColumn = typed.column;
        // "43" lies below the 400-470MHz band, so committing moves it to 400.00000 and reports
        // this as one `BandMove`.
        typeFrequency(state, codeplug.channels, 5, typed.column, "43");

        const AutoAddStep press = pressAutoAdd(state, codeplug);
        EXPECT_FALSE(press.error);
        EXPECT_EQ(press.gridRow, 6);
        EXPECT_FALSE(state.typedFrequency);
        EXPECT_EQ(
            press.moves,
            (std::vector<BandMove>{{"43", *model::parseBandRange("400-470MHz"), "400.00000"}}));
        EXPECT_EQ(fieldTextOf(codeplug.channels.row(5), typed.field), "400.00000");
        const std::string seed = fieldTextOf(codeplug.channels.row(5), ChannelField::RxFreq);
        // A typed receive frequency becomes the seed 400.00000 and gives 400.02500; a typed
        // transmit frequency leaves receive at 435.00000, which gives 435.02500.
        EXPECT_EQ(fieldTextOf(codeplug.channels.row(6), ChannelField::RxFreq),
                  seed == "400.00000" ? "400.02500" : "435.02500");
    }
}

TEST_F(AutoAdd, StartsAndWrapsInBandOneButClampsIntoTheActiveBand) {
    codeplug.settings.setChoice(model::Option::Band, 0);
    // The start and the wrap both give 173.97500 here, so band one's 400.00000 is clamped into the
    // active band; one step up, 174.00000, is kept.
    EXPECT_EQ(hold(2, 1), (std::vector<std::string>{"173.97500", "174.00000", "173.97500"}));
}

TEST_F(AutoAdd, StopsAtRow128) {
    placeChannel(127, "435.00000");
    // Three repeats are asked for, but the line stops at 128; after that, neither a repeat nor a
    // fresh press adds a row, and neither reports an error.
    hold(3, 127);
    EXPECT_EQ(state.currentLine, 128);
    EXPECT_TRUE(autoAddFinished(state));
    const AutoAddStep more = repeatAutoAdd(state, codeplug);
    EXPECT_FALSE(more.gridRow);
    EXPECT_FALSE(more.error);
    EXPECT_FALSE(pressAutoAdd(state, codeplug).gridRow);
}

TEST_F(AutoAdd, AnUnreadableBandAddsNothing) {
    for (const model::BandListId band : {model::BandListId::BAND_Rx, model::BandListId::BAND_Rx1}) {
        // The codeplug is rebuilt on each pass, so the second band's case does not inherit the
        // first's broken range.
        codeplug = test::editingCodeplug();
        codeplug.settings.setChoice(model::Option::Band, 0);
        // A range text that does not parse makes the press fail before any row changes, and the
        // error carries that text.
        codeplug.bands[band] = {{"400-47OMHz"}, 0};
        const model::Codeplug before = codeplug;
        const AutoAddStep press = pressAutoAdd(state, codeplug);
        ASSERT_TRUE(press.error);
        EXPECT_EQ(press.error->text, "400-47OMHz");
        EXPECT_FALSE(press.gridRow);
        EXPECT_EQ(codeplug, before);
    }
}

}  // namespace
}  // namespace hm3300::editor
