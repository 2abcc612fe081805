/*
 * Reads channel numbers and channel lists from command-line words. A number must consist only of
 * digits and lie from 1 to kRows. List items are marked in a table of flags indexed by row and
 * then read out in ascending order. Overlapping or unordered items therefore give each row once,
 * in order: "25,1-3,2" gives 1, 2, 3, 25.
 */
#include "cli/channel_list.h"

#include <algorithm>
#include <charconv>

#include "model/channel_table.h"

namespace hm3300::cli {

std::optional<int> parseChannelNumber(std::string_view word) {
    int number = 0;
    // The end check refuses trailing text such as "5a". A leading '-' is read as a sign and then
    // refused by the lower bound.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (word.empty() || ec != std::errc{} || end != word.data() + word.size() || number < 1 ||
        number > model::ChannelTable::kRows) {
        return std::nullopt;
    }
    return number;
}

std::optional<ChannelList> parseChannelList(std::string_view word) {
    ChannelList list;
    if (word == "all") {
        for (int row = 1; row <= model::ChannelTable::kRows; ++row) {
            list.rows.push_back(row);
        }
        return list;
    }
    if (const auto number = parseChannelNumber(word)) {
        // Only a bare number sets single; "5-5" names the same row with single false.
        return ChannelList{{*number}, true};
    }
    // Index 0 is never used, so a row number indexes its own flag.
    std::vector<bool> chosen(model::ChannelTable::kRows + 1, false);
    while (true) {
        const std::size_t comma = word.find(',');
        const std::string_view item = word.substr(0, comma);
        const std::size_t dash = item.find('-');
        // An item with no dash is read whole. An empty item, as in "1,,3" or a trailing comma, is
        // not a number and rejects the whole list.
        const auto first = parseChannelNumber(item.substr(0, dash));
        const auto last =
            dash == std::string_view::npos ? first : parseChannelNumber(item.substr(dash + 1));
        // A backwards range such as "3-1" rejects the whole list.
        if (!first || !last || *last < *first) {
            return std::nullopt;
        }
        // Marks first to last inclusive, so "1-20" marks 20 rows.
        std::fill(chosen.begin() + *first, chosen.begin() + *last + 1, true);
        if (comma == std::string_view::npos) {
            break;
        }
        word.remove_prefix(comma + 1);
    }
    for (int row = 1; row <= model::ChannelTable::kRows; ++row) {
        if (chosen[static_cast<std::size_t>(row)]) {
            list.rows.push_back(row);
        }
    }
    return list;
}

}  // namespace hm3300::cli
