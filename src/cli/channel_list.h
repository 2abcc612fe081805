#pragma once
// The channels a command acts on, as the command line names them: "5", a list and ranges
// such as "1-20,25", or "all".

#include <optional>
#include <string_view>
#include <vector>

namespace hm3300::cli {

// "1" ... "128" (leading zeros allowed).
std::optional<int> parseChannelNumber(std::string_view word);
// What a channel number may be, for messages.
inline constexpr std::string_view kChannelNumbers = "a channel number from 1 to 128";

struct ChannelList {
    std::vector<int> rows;  // 1 to 128, each once, in order
    // One channel named by its number alone, not by a list or a range.
    bool single = false;
};

// Numbers and ranges FIRST-LAST separated by commas, or "all"; nothing when `word` is not
// such a list (a number outside 1 to 128, a range that runs backwards, an empty item).
std::optional<ChannelList> parseChannelList(std::string_view word);
// What a channel list may be, for messages.
inline constexpr std::string_view kChannelLists =
    "a channel number from 1 to 128, a list with ranges such as 1-20,25, or all";

}  // namespace hm3300::cli
