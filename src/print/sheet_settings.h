#pragma once
// The radio settings as a channel sheet lists them: in the groups of the option pages, each
// option under the caption its page gives it, with its value as a word.

#include <string>
#include <vector>

#include "model/codeplug.h"
#include "words/language_pack.h"

namespace hm3300::print {

struct SheetEntry {
    std::string caption;
    std::string value;
};

struct SheetGroup {
    std::string title;
    std::vector<SheetEntry> entries;
};

// Every setting a codeplug file carries, in the language of `pack`; the call list holds only
// the numbers that are set, and the band lists the ranges chosen for band 1 and band 2.
std::vector<SheetGroup> settingsGroups(const model::Codeplug& codeplug,
                                       const words::LanguagePack& pack);

// The active band with its receive range, "Band 1 (400-470MHz)", for the sheet's heading.
std::string activeBandText(const model::Codeplug& codeplug, const words::LanguagePack& pack);

}  // namespace hm3300::print
