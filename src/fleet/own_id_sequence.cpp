/*
 * Checks that a first own ID is 1 to 15 decimal digits and keeps its width. Later IDs are the
 * first plus an offset, padded with leading zeros to that width. An offset that would need more
 * digits gives no ID.
 */
#include "fleet/own_id_sequence.h"

#include <algorithm>

#include "model/text_ids.h"

namespace hm3300::fleet {

namespace {

// For example, 4 digits give 9999, the largest ID of that width.
std::uint64_t largestOfDigits(std::size_t digits) {
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        largest = largest * 10 + 9;
    }
    return largest;
}

}  // namespace

std::optional<OwnIdSequence> OwnIdSequence::startingAt(std::string_view first,
                                                       model::Message& error) {
    const bool digitsOnly =
        std::all_of(first.begin(), first.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (first.empty() || first.size() > kMaxOwnIdDigits || !digitsOnly) {
        error = {model::TextId::OwnIdInvalid, {std::string(first)}};
        return std::nullopt;
    }
    // At most 15 digits stay below 10^15, so the sum fits easily.
    std::uint64_t value = 0;
    for (const char digit : first) {
        value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    return OwnIdSequence(std::string(first), value);
}

// For example, first "0098" has value 98 and width 4, so offsets up to 9999 - 98 = 9901 are
// allowed. Offset 2 gives "100", padded to "0100".
std::optional<std::string> OwnIdSequence::at(std::uint64_t offset) const {
    // 15 digits stay far below the range of the type, so the sum cannot wrap.
    if (offset > largestOfDigits(digits()) - value_) {
        return std::nullopt;
    }
    std::string id = std::to_string(value_ + offset);
    id.insert(0, digits() - id.size(), '0');
    return id;
}

model::Message OwnIdSequence::tooManyFor(std::uint64_t count) const {
    // `count` radios use offsets 0 to count - 1, so only the last one needs checking. A count of 0
    // needs none, and an empty message means the count fits.
    if (count == 0 || at(count - 1)) {
        return {};
    }
    return {model::TextId::OwnIdsOverflow, {first_, std::to_string(count)}};
}

}  // namespace hm3300::fleet
