#pragma once
// Frequencies in whole 10 Hz units, so that the decimal text a person or a file gives is
// taken exactly and no binary rounding decides whether a frequency lies in a band.

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hm3300::model {

struct Frequency {
    std::int64_t units = 0;  // 43512500 is 435.125 MHz

    auto operator<=>(const Frequency&) const = default;
};

inline constexpr std::int64_t kUnitsPerMHz = 100000;

constexpr Frequency megahertz(std::int64_t whole) {
    return {whole * kUnitsPerMHz};
}

// The frequency a decimal text in MHz names ("435", "435.", "435.125"), digits below 10 Hz
// cut off; nothing for any other text. A whole part of more than nine digits gives a
// frequency above every band.
std::optional<Frequency> frequencyOfText(std::string_view text);

}  // namespace hm3300::model
