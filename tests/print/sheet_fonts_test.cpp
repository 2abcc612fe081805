/*
 * Checks forEachFontRun, which splits UTF-8 text into consecutive runs and flags each one as CJK
 * or not. It also checks cjkFamily, which picks the CJK font family for a language. runsOf
 * collects the runs so that a whole split can be compared at once.
 */
#include "print/sheet_fonts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace hm3300::print {
namespace {

using Runs = std::vector<std::pair<std::string, bool>>;

Runs runsOf(std::string_view text) {
    Runs runs;
    forEachFontRun(text, [&runs](std::string_view run, bool cjk) {
        runs.emplace_back(std::string(run), cjk);
    });
    return runs;
}

TEST(SheetFonts, ChineseCharactersAndTheirPunctuationRunInTheCjkFont) {
    // Spaces and digits between CJK characters form their own non-CJK run, while full-width
    // punctuation joins the CJK run next to it. Empty text yields no runs at all.
    const struct {
        const char* text;
        Runs runs;
    } cases[]{
        {"HM-3300D 信道表", {{"HM-3300D ", false}, {"信道表", true}}},
        {"信道（已用 12 个）", {{"信道（已用", true}, {" 12 ", false}, {"个）", true}}},
        {"sample.p46，打印于 2026-12-13",
         {{"sample.p46", false}, {"，打印于", true}, {" 2026-12-13", false}}},
        // Signs DejaVu Sans has stay with the Latin letters; radicals are CJK.
        {"– é ⺀", {{"– é ", false}, {"⺀", true}}},
        {"", {}},
        // A broken sequence is passed on as it is.
        {"\x80"
         "A\xE4",
         {{"\x80"
           "A",
           false},
          {"\xE4", true}}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(runsOf(each.text), each.runs) << each.text;
    }
}

TEST(SheetFonts, TraditionalChineseTakesTheTraditionalForms) {
    EXPECT_EQ(cjkFamily(words::Language::Taiwan), "Noto Sans CJK TC");
    EXPECT_EQ(cjkFamily(words::Language::Chinese), "Noto Sans CJK SC");
    // English gets the simplified family as well.
    EXPECT_EQ(cjkFamily(words::Language::English), "Noto Sans CJK SC");
}

}  // namespace
}  // namespace hm3300::print
