#pragma once
// The two forms copied channel rows take on the clipboard: every field for pasting them back
// (in this program or another one speaking another language), and the visible columns as
// tab-separated text for a spreadsheet.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/channel_table.h"
#include "words/value_words.h"
#include "words/vocabulary.h"

namespace hm3300::words {

// Every field of `copied` in the words of `words`, one row a line, fields separated by tabs;
// a tab, a line break or a backslash inside a field is written as \t, \n, \r or \\.
std::string channelsText(std::span<const model::Channel> copied, const ValueWords& words);
// The channels of a channelsText, its words read in any language of `vocabulary`; nothing
// when `text` is not one (a line without sixteen fields, an unknown escape, more than 128
// rows, no row at all).
std::optional<std::vector<model::Channel>> parseChannelsText(std::string_view text,
                                                             const Vocabulary& vocabulary);

// The ten visible fields of `copied`, tab-separated, one row a line, for a spreadsheet.
std::string visibleColumnsText(std::span<const model::Channel> copied, const ValueWords& words);

}  // namespace hm3300::words
