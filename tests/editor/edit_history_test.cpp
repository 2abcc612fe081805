/*
 * Tests EditHistory. The history keeps snapshots of the codeplug, and record adds one only when
 * the codeplug differs from the last one. undo first records any change not yet recorded, then
 * steps back, and a new record drops the redo steps. The band lists are kept out of undo and out
 * of the unsaved check. differsFromSaved compares with the state passed to markSaved. At most
 * kMaxSteps steps can be undone.
 */
#include "editor/edit_history.h"

#include <gtest/gtest.h>

#include "editing_fixture.h"
#include "support/channel_texts.h"
#include "words/value_words.h"

namespace hm3300::editor {
namespace {

class EditHistoryTest : public ::testing::Test {
protected:
    words::ValueWords texts = test::chineseTexts();
    model::Codeplug codeplug = test::editingCodeplug();
    // The history starts from the codeplug as built above; it must be declared after the codeplug
    // so that it is constructed from the initialised codeplug.
    EditHistory history{codeplug};
};

TEST_F(EditHistoryTest, StepsAreUndoneAndRedoneInOrder) {
    // states[n] holds the codeplug after n recorded steps, starting with the state the history was
    // built with.
    std::vector<model::Codeplug> states{codeplug};
    codeplug.channels.row(3) = test::sampleChannel("435.12500");
    ASSERT_TRUE(history.record(codeplug));
    states.push_back(codeplug);
    codeplug.settings.setChoice(model::Option::APO, 5);
    setFieldFromText(codeplug.channels.row(3), model::ChannelField::Alias, "NEW");
    ASSERT_TRUE(history.record(codeplug));
    states.push_back(codeplug);
    // Recording an unchanged codeplug adds no step and returns false.
    EXPECT_FALSE(history.record(codeplug)) << "nothing changed, no step";

    for (int step = 2; step >= 1; --step) {
        ASSERT_TRUE(history.undo(codeplug));
        EXPECT_EQ(codeplug, states[static_cast<std::size_t>(step - 1)]);
    }
    // No step lies before the first state, so undo reports false and leaves the codeplug alone.
    EXPECT_FALSE(history.undo(codeplug));
    for (int step = 1; step <= 2; ++step) {
        ASSERT_TRUE(history.redo(codeplug));
        EXPECT_EQ(codeplug, states[static_cast<std::size_t>(step)]);
    }
    EXPECT_FALSE(history.redo(codeplug));
}

TEST_F(EditHistoryTest, UndoTakesInWhatWasNotRecordedAndANewStepDropsTheRedo) {
    const model::Codeplug start = codeplug;
    codeplug.channels.row(1) = test::sampleChannel("400.00000");
    history.record(codeplug);
    ASSERT_TRUE(history.undo(codeplug));
    EXPECT_TRUE(history.canRedo());

    // Typed but never recorded: undo first makes it a step, then takes it back.
    codeplug.settings.setText(model::Option::BOT, "999");
    // The unrecorded BOT text is made a step and undone in one call, which brings back the state
    // from the start; that step can be redone.
    ASSERT_TRUE(history.undo(codeplug));
    EXPECT_EQ(codeplug, start);
    EXPECT_TRUE(history.canRedo());
    codeplug.channels.row(2) = test::sampleChannel("401.00000");
    history.record(codeplug);
    // Recording after an undo drops every step that could have been redone.
    EXPECT_FALSE(history.canRedo());
}

TEST_F(EditHistoryTest, TheBandListsAreNeitherUndoneNorUnsaved) {
    codeplug.channels.row(1) = test::sampleChannel("400.00000");
    history.record(codeplug);
    model::selectOrAddBand(codeplug.bands[model::BandListId::BAND_Rx], "136-174MHz");
    const model::BandLists bands = codeplug.bands;
    ASSERT_TRUE(history.undo(codeplug));
    // The band selection made after the recorded step survives the undo, and it does not count as
    // unsaved.
    EXPECT_EQ(codeplug.bands, bands);
    EXPECT_FALSE(history.differsFromSaved(codeplug));
}

TEST_F(EditHistoryTest, SavedIsAComparisonWithTheStateLastSaved) {
    EXPECT_FALSE(history.differsFromSaved(codeplug));
    codeplug.channels.row(1) = test::sampleChannel("400.00000");
    history.record(codeplug);
    EXPECT_TRUE(history.differsFromSaved(codeplug));
    history.markSaved(codeplug);
    EXPECT_FALSE(history.differsFromSaved(codeplug));
    history.undo(codeplug);
    // Undo leaves the saved state, and the redo back to it counts as saved again.
    EXPECT_TRUE(history.differsFromSaved(codeplug));
    history.redo(codeplug);
    EXPECT_FALSE(history.differsFromSaved(codeplug)) << "back on the saved state";
}

TEST_F(EditHistoryTest, TheOldestStepIsForgottenBeyondTheBound) {
    for (std::size_t i = 0; i < EditHistory::kMaxSteps + 5; ++i) {
        // The value alternates between 200 and 100 so that every record sees a change and adds a
        // step.
        codeplug.settings.setNumber(model::Option::Pretime, static_cast<double>(i % 2 ? 100 : 200));
        ASSERT_TRUE(history.record(codeplug));
    }
    std::size_t undone = 0;
    while (history.undo(codeplug)) {
        ++undone;
    }
    // Five more steps were recorded than the bound allows, but only kMaxSteps can be undone: the
    // oldest ones are dropped.
    EXPECT_EQ(undone, EditHistory::kMaxSteps);
}

}  // namespace
}  // namespace hm3300::editor
