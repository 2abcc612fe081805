/*
 * Parses the values of the fault options and uses up the fault counters and stall queues as the
 * virtual radio answers. Every parser runs std::from_chars over the whole text, so partial or
 * out-of-range input gives no value.
 */
#include "vradio/faults.h"

#include <charconv>

namespace hm3300::vradio {

namespace {

template <typename Number>
std::optional<Number> parseNumber(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // The whole text must be consumed: "12x" is refused, and so is a value too large for Number,
    // such as "10000" in base 16 for a 16-bit address.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

bool takeOne(int& remaining) {
    // A counter at zero or below is left as it is and counts nothing.
    if (remaining <= 0) {
        return false;
    }
    --remaining;
    return true;
}

bool takeOne(AddressCounts& counts, std::uint16_t address) {
    const auto found = counts.find(address);
    // Uses find, so an address with no counter gives false and does not add an entry to the map.
    return found != counts.end() && takeOne(found->second);
}

std::optional<int> parseCount(std::string_view text) {
    // from_chars accepts a leading minus sign; a count never has one.
    if (text.starts_with('-')) {
        return std::nullopt;
    }
    return parseNumber<int>(text, 10);
}

std::optional<std::uint16_t> parseAddress(std::string_view text) {
    // Only one prefix is removed: "0x0C80" gives 0x0C80, while "0x" alone leaves empty text and is
    // refused.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
    }
    return parseNumber<std::uint16_t>(text, 16);
}

std::optional<std::pair<std::uint16_t, int>> parseAddressCount(std::string_view text) {
    // Splits at the first colon: "0C80:3" gives (0x0C80, 3). In "0C80:3:4" the count text is
    // "3:4", which is refused.
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto address = parseAddress(text.substr(0, colon));
    const auto count = parseCount(text.substr(colon + 1));
    if (!address || !count) {
        return std::nullopt;
    }
    return std::pair{*address, *count};
}

std::chrono::milliseconds takeStall(AddressStalls& stalls, std::uint16_t address) {
    const auto found = stalls.find(address);
    // An address with no queue, or an empty one, gives zero, which the radio treats as no stall.
    if (found == stalls.end() || found->second.empty()) {
        return {};
    }
    const auto stall = found->second.front();
    found->second.pop_front();
    return stall;
}

}  // namespace hm3300::vradio
