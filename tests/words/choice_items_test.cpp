/*
 * Tests how option choice lists are built from a language pack. Each choice option must yield
 * exactly its definition's item count. Some items are composed from pack texts, while others stay
 * fixed whatever the pack holds. An index outside the list reads as empty text.
 */
#include "words/choice_items.h"
#include "words/language_pack.h"

#include <gtest/gtest.h>

namespace hm3300::words {
namespace {

using model::allOptions;
using model::Option;
using model::OptionDefinition;
using model::OptionKind;

// Dereferences the loaded result unchecked, so the shipped English pack must exist and pass
// validation for any test using this to run.
LanguagePack englishPack() {
    return *LanguagePack::loadFile(std::string(HM3300_SOURCE_DIR) + "/lang/english.lng");
}

// Checked against the built-in pack for every option of kind Choice; the option key is printed on
// mismatch to name the offending option.
TEST(ChoiceItems, EveryChoiceHasAsManyItemsAsItsDomain) {
    for (const OptionDefinition& definition : allOptions()) {
        if (definition.kind == OptionKind::Choice) {
            EXPECT_EQ(
                static_cast<int>(choiceItems(definition.option, LanguagePack::builtin()).size()),
                definition.itemCount)
                << definition.key;
        }
    }
}

TEST(ChoiceItems, PackTextsBuildTheLanguageDependentItems) {
    const LanguagePack& chinese = LanguagePack::builtin();
    EXPECT_EQ(choiceItems(Option::TOT, chinese)[0], "禁用");
    EXPECT_EQ(choiceItems(Option::TOT, chinese)[3], "3分钟");
    // Single-digit hours carry a leading blank, so item 1 reads " 1H" while item 12 reads "12H".
    EXPECT_EQ(choiceItems(Option::APO, chinese)[1], " 1H");
    EXPECT_EQ(choiceItems(Option::APO, chinese)[12], "12H");
    EXPECT_EQ(choiceItems(Option::Band, chinese), (std::vector<std::string>{"频段2", "频段1"}));
    EXPECT_EQ(choiceItems(Option::Monitor, chinese)[3], "CTC/DCS或DTMF");

    const LanguagePack english = englishPack();
    EXPECT_EQ(choiceItems(Option::APO, english)[0], "OFF");
    // The item is the count followed by pack text 48, so it follows whichever pack is given.
    EXPECT_EQ(choiceItems(Option::TOT, english)[1], "1" + english.text(48));
    // This item does not come from the pack: the English pack still yields the built-in wording.
    EXPECT_EQ(choiceItems(Option::SpareKeyAssignment, english)[1], "报警开关");
}

TEST(ChoiceItems, IndexOutsideTheListHasNoText) {
    // Index 5 is still inside the Group list, while 6 is past its end and -1 is below it; both
    // read as the empty string rather than failing.
    EXPECT_EQ(choiceItemText(Option::Group, 5, LanguagePack::builtin()), "#");
    EXPECT_EQ(choiceItemText(Option::Group, 6, LanguagePack::builtin()), "");
    EXPECT_EQ(choiceItemText(Option::VoxSQL, -1, LanguagePack::builtin()), "");
}

}  // namespace
}  // namespace hm3300::words
