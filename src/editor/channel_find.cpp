/*
 * Matches channels against a query the operator typed and finds the next match in the table.
 * channelMatches trims spaces from the query. It then tests the query as a prefix of each
 * frequency's field text, and in upper case as a substring of the alias. findChannel walks the
 * rows after a given one, wrapping round, and returns the first row that channelMatches accepts.
 */
#include "editor/channel_find.h"

#include <algorithm>
#include <string>

namespace hm3300::editor {

namespace {

// Only ASCII a to z are raised. Every other byte passes unchanged, so the alias comparison ignores
// case for those letters alone.
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCase(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

// Only spaces are trimmed. A query made only of spaces becomes empty, and an empty query matches
// nothing.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool channelMatches(const model::Channel& channel, std::string_view query) {
    query = trimmed(query);
    if (query.empty() || !channel.exists()) {
        return false;
    }
    // Frequencies must begin with the query and case is kept, while the alias may hold it
    // anywhere.
    const auto startsWithQuery = [query](const std::string& text) {
        return text.starts_with(query);
    };
    return startsWithQuery(model::frequencyFieldText(channel.rxFreq)) ||
           startsWithQuery(model::frequencyFieldText(channel.txFreq)) ||
           upperCase(channel.alias).find(upperCase(query)) != std::string::npos;
}

std::optional<int> findChannel(const model::ChannelTable& channels, std::string_view query,
                               int after) {
    constexpr int kRows = model::ChannelTable::kRows;
    for (int step = 1; step <= kRows; ++step) {
        // With kRows 128 and after 127, steps 1 and 2 give rows 128 and 1. An after of 0 starts at
        // row 1, and row after itself is tried at the last step.
        const int row = (after + step - 1) % kRows + 1;
        if (channelMatches(channels.row(row), query)) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace hm3300::editor
