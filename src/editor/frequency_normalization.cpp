/*
 * Turns typed frequency text into whole 10 Hz units and puts it inside the active band on a 5 kHz
 * or 6.25 kHz raster point. parseFrequency keeps four decimal digits and only flags finer ones.
 * normalizedFrequency clamps the value and rounds it up, and editingRaster takes the band and step
 * from the codeplug. normalizeFrequency chains these for one channel cell and writes the cell
 * before the band check.
 */
#include "editor/frequency_normalization.h"

#include <array>

namespace hm3300::editor {

namespace {

// The editor keeps frequencies to 100 Hz before it rounds them onto the raster.
constexpr FrequencyUnits kTypedResolution = 10;
// Raster points are multiples of 500 or 625 units; both are multiples of 5, so rising by
// kRasterRise from a multiple of 5 always meets one.
constexpr FrequencyUnits kRasterA = 500;  // 5 kHz
constexpr FrequencyUnits kRasterB = 625;  // 6.25 kHz
constexpr FrequencyUnits kRasterRise = 5;
// From here on the radio takes any frequency as it is.
constexpr FrequencyUnits kUnroundedFrom = 550 * kUnitsPerMHz;
// More MHz digits than this lie above every band; the count only has to stay above them.
constexpr std::size_t kMaxWholeDigits = 9;

constexpr std::array<FrequencyUnits, 5> kSteps{500, 625, 1000, 1250, 2500};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits cut off below 100 Hz put a frequency at the upper limit above it.
bool cutAtUpperLimit(TypedFrequency frequency, model::BandRange band) {
    // Example: "470.00001" against a 470 MHz upper limit parses to the limit's units with finer
    // set, so it counts as above the band.
    return frequency.finer && frequency.units == band.upper.units;
}

}  // namespace

std::optional<TypedFrequency> parseFrequency(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        for (char c : part) {
            if (!isDigit(c)) {
                return false;
            }
        }
        return true;
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction)) {
        return std::nullopt;
    }
    TypedFrequency frequency;
    const std::size_t firstSignificant = std::min(whole.find_first_not_of('0'), whole.size());
    // Leading zeros are not counted. Over nine significant digits the value is fixed at 1e9 MHz,
    // above every band, and the digit loop below never runs on such a text.
    if (whole.size() - firstSignificant > kMaxWholeDigits) {
        frequency.units = static_cast<FrequencyUnits>(1e9) * kUnitsPerMHz;
        return frequency;
    }
    for (char c : whole) {
        frequency.units = frequency.units * 10 + (c - '0');
    }
    frequency.units *= kUnitsPerMHz;
    FrequencyUnits scale = kUnitsPerMHz;
    // The first four fraction digits fill 100 kHz down to 100 Hz; later digits only set finer, and
    // only when not zero. Example: "435.1234" gives 43512340 units, "435.12340" the same,
    // "435.12345" the same with finer set.
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const int digit = fraction[i] - '0';
        if (scale > kTypedResolution) {
            scale /= 10;
            frequency.units += digit * scale;
        } else if (digit != 0) {
            frequency.finer = true;
        }
    }
    return frequency;
}

FrequencyUnits channelStep(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= static_cast<int>(kSteps.size())) {
        stepIndex = static_cast<int>(model::optionDefinition(model::Option::step).defaultValue);
    }
    return kSteps[static_cast<std::size_t>(stepIndex)];
}

bool withinBand(TypedFrequency frequency, model::BandRange band) {
    return band.includes(model::Frequency{frequency.units}) && !cutAtUpperLimit(frequency, band);
}

model::Frequency normalizedFrequency(TypedFrequency frequency, model::BandRange band,
                                     FrequencyUnits step) {
    if (band.lower.units > frequency.units) {
        frequency = {band.lower.units, false};
    }
    FrequencyUnits units = frequency.units;
    // Example with a 470 MHz limit and a 12.5 kHz step: 47000000 - 1250 = 46998750, which already
    // lies on the 6.25 kHz raster.
    if (frequency.units > band.upper.units || cutAtUpperLimit(frequency, band)) {
        // One step below the limit, cut to the editor's resolution like a typed value.
        units = (band.upper.units - step) / kTypedResolution * kTypedResolution;
    }
    // Example: 14500010 units rises in steps of 5 to 14500500, the 5 kHz point met before
    // 14500625. From 550 MHz on the units stay as they are.
    while (units < kUnroundedFrom && units % kRasterA != 0 && units % kRasterB != 0) {
        units += kRasterRise;
    }
    return model::Frequency{units};
}

TypedFrequency typedFrequency(FrequencyUnits units) {
    // Example: 43512345 becomes {43512340, finer}, as parsing "435.12345" would give.
    return {units - units % kTypedResolution, units % kTypedResolution != 0};
}

std::optional<EditingRaster> editingRaster(const model::Codeplug& codeplug, EditError& error) {
    const std::string bandText = model::activeReceiveBand(codeplug).selectedText();
    const auto band = model::parseBandRange(bandText);
    if (!band) {
        error = {EditError::Kind::UnreadableBand, bandText};
        return std::nullopt;
    }
    return EditingRaster{*band, channelStep(codeplug.settings.choice(model::Option::step))};
}

EditOutcome normalizeFrequency(model::Codeplug& codeplug, int row, model::ChannelField field) {
    model::FieldValue<model::Frequency>& cell = codeplug.channels.row(row).frequency(field);
    const std::string typed = model::frequencyFieldText(cell);
    EditError error;
    // The band is read before the text is parsed, so an unreadable band is the error reported even
    // when the text is unreadable too.
    const auto raster = editingRaster(codeplug, error);
    if (!raster) {
        return {error, {}};
    }
    const auto frequency = parseFrequency(typed);
    if (!frequency) {
        return {EditError{EditError::Kind::UnreadableFrequency, typed}, {}};
    }
    const model::Frequency normalized = normalizedFrequency(*frequency, raster->band, raster->step);
    cell = normalized;
    // The check uses the parsed value, not the normalized one, so a move is reported only when the
    // typed text lay outside the band; the cell is written either way.
    if (withinBand(*frequency, raster->band)) {
        return {};
    }
    return {std::nullopt, {BandMove{typed, raster->band, model::frequencyText(normalized)}}};
}

}  // namespace hm3300::editor
