#pragma once
// Frequencies in whole 10 Hz units, so that the decimal text a person or a file gives is
// taken exactly and no binary rounding decides whether a frequency lies in a band.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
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

// The text the program writes for a frequency: the MHz with five decimals and at least three
// digits before the point ("435.12500", "014.51250"), the form of a channel slot's field.
std::string frequencyText(Frequency frequency);

// The frequency of a text in exactly that form; nothing for any other text ("435.125", "43").
std::optional<Frequency> frequencyOfExactText(std::string_view text);

// A frequency a channel slot holds exactly: below 1000 MHz and on the 5 kHz or the 6.25 kHz
// channel raster, as the editor puts frequencies (their last two digits are then 00, 25, 50
// or 75).
bool isRasterFrequency(Frequency frequency);

}  // namespace hm3300::model
