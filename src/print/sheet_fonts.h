#pragma once
// The sheet's two fonts: DejaVu Sans for Latin letters, digits and signs, Noto Sans CJK in
// the forms of the language for Chinese characters and their punctuation. Every run of text
// is set in one of them and never falls back on the other: the print preview would draw the
// fallback at another size, and a PDF viewer cannot copy the CJK font's digits as text.

#include <functional>
#include <string_view>

#include "words/language_pack.h"

namespace hm3300::print {

inline constexpr std::string_view kLatinFamily = "DejaVu Sans";

// "Noto Sans CJK TC" for traditional Chinese, "Noto Sans CJK SC" otherwise.
std::string_view cjkFamily(words::Language language);

// Calls `run` with each run of `text` (UTF-8) that one font sets, in order, and whether it
// is the CJK font's: CJK radicals and symbols, kana, ideographs and fullwidth forms.
void forEachFontRun(std::string_view text,
                    const std::function<void(std::string_view run, bool cjk)>& run);

}  // namespace hm3300::print
