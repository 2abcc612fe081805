/*
 * Checks withoutAccelerator on menu texts. A parenthesised "(&X)" group is removed whole, even
 * with a non-ASCII letter, and a lone "&" before a letter is dropped. "&&" becomes one "&", while
 * an empty "(&)" and a trailing "&" lose only the ampersand.
 */
#include "words/caption_text.h"

#include <gtest/gtest.h>

namespace hm3300::words {
namespace {

TEST(CaptionText, MenuTextsLoseTheirAccelerator) {
    const struct {
        const char* menuText;
        const char* caption;
    } cases[]{
        {"关于(&A)", "关于"},
        {"导出PDF(&D)...", "导出PDF..."},
        {"&About", "About"},
        {"E&xit", "Exit"},
        {"Print pre&view...", "Print preview..."},
        {"A&&B", "A&B"},
        {"(&)", "()"},
        {"文件(&文)", "文件"},
        {"", ""},
        {"Trailing &", "Trailing "},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(withoutAccelerator(each.menuText), each.caption) << each.menuText;
    }
}

}  // namespace
}  // namespace hm3300::words
