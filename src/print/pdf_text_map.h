#pragma once
// A PDF's text map (its ToUnicode CMaps) is what copying, searching and screen readers read
// the text by. Qt names each glyph there by the first code point the font gives it, and the
// CJK fonts give one glyph both to a common character and to the Kangxi radical or radical
// form that looks like it, which comes first: copied from a sheet, "高功率" would read
// "⾼功率". The repair names those glyphs by the characters.

#include <QByteArray>

namespace hm3300::print {

// `pdf` with every radical its text maps name replaced by the character that shares its
// glyph in Noto Sans CJK; `traditional` reads U+2F3E as 戶 rather than 户. A radical takes
// as many bytes as its character, so nothing else in the file moves.
QByteArray withCharactersForRadicals(QByteArray pdf, bool traditional);

}  // namespace hm3300::print
