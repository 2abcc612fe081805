#pragma once
// The channel sheet a dealer hands over with a radio: a title naming the codeplug and the
// day, the active band and the own ID, a table of every channel that exists, and the radio
// settings in a compact table. It is one HTML page in the interface language, which a
// browser shows as it is and sheet_pdf.h lays out on paper.

#include <string>

#include "model/codeplug.h"
#include "words/language_pack.h"

namespace hm3300::print {

struct SheetHeading {
    std::string origin;  // the file's name, or the radio the codeplug was read from and when
    std::string date;    // the day the sheet is made, "2024-05-01"
};

// The heading of a sheet made today.
SheetHeading sheetHeadingToday(std::string origin);

// The sheet of `codeplug` in the words of `pack`, set in a font with the glyphs of
// `language`. Every text from the codeplug is escaped.
std::string channelSheetHtml(const model::Codeplug& codeplug, const words::LanguagePack& pack,
                             words::Language language, const SheetHeading& heading);

}  // namespace hm3300::print
