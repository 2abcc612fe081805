/*
 * Turns decimal MHz text into whole 10 Hz units with integer arithmetic only, and turns units back
 * into fixed five-decimal text. The exact reader accepts only text that its own result writes back
 * unchanged. The raster test checks the units against the 5 and 6.25 kHz steps.
 */
#include "model/frequency.h"

#include <algorithm>
#include <cstdio>

namespace hm3300::model {

namespace {

constexpr std::size_t kMaxWholeDigits = 9;
constexpr std::int64_t kAboveEveryBand = 1'000'000'000 * kUnitsPerMHz;

bool digitsOnly(std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::int64_t kSlotLimit = 1000 * kUnitsPerMHz;
constexpr std::int64_t kFiveKilohertz = 500;
constexpr std::int64_t kSixPointTwoFiveKilohertz = 625;

}  // namespace

std::optional<Frequency> frequencyOfText(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction)) {
        return std::nullopt;
    }
    // Leading zeros are not counted: for "000", find_first_not_of gives npos, which is capped to
    // the size, so there are zero significant digits.
    const std::size_t firstSignificant = std::min(whole.find_first_not_of('0'), whole.size());
    if (whole.size() - firstSignificant > kMaxWholeDigits) {
        return Frequency{kAboveEveryBand};
    }
    std::int64_t units = 0;
    for (char c : whole) {
        units = units * 10 + (c - '0');
    }
    units *= kUnitsPerMHz;
    std::int64_t scale = kUnitsPerMHz;
    // Each fraction digit gets a tenth of the previous digit's weight, and digits after the fifth
    // are dropped: "435.125" gives 43500000 + 10000 + 2000 + 500 = 43512500.
    for (std::size_t i = 0; i < fraction.size() && scale > 1; ++i) {
        scale /= 10;
        units += (fraction[i] - '0') * scale;
    }
    return Frequency{units};
}

std::string frequencyText(Frequency frequency) {
    if (frequency.units < 0) {
        return "-" + frequencyText({-frequency.units});
    }
    char text[32];
    std::snprintf(text, sizeof text, "%03lld.%05lld",
                  static_cast<long long>(frequency.units / kUnitsPerMHz),
                  static_cast<long long>(frequency.units % kUnitsPerMHz));
    return text;
}

std::optional<Frequency> frequencyOfExactText(std::string_view text) {
    const auto frequency = frequencyOfText(text);
    // Comparing with the written form rejects shorter or padded variants: "435.125" reads as
    // 43512500 but writes as "435.12500".
    if (!frequency || frequency->units < 0 || frequencyText(*frequency) != text) {
        return std::nullopt;
    }
    return frequency;
}

bool isRasterFrequency(Frequency frequency) {
    return frequency.units >= 0 && frequency.units < kSlotLimit &&
           (frequency.units % kFiveKilohertz == 0 ||
            frequency.units % kSixPointTwoFiveKilohertz == 0);
}

}  // namespace hm3300::model
