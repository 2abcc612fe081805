/*
 * Decodes the radio's band block into the distinct receive ranges it reports and finds the
 * document's channels whose receive frequency lies outside them all; channelsOutside parses each
 * kept range text again for every channel it tests.
 */
#include "link/radio_bands.h"

#include <algorithm>
#include <array>

#include "codec/blocks.h"

namespace hm3300::link {

namespace {

// Band 1 and band 2 each report a receive range, then a transmit range.
constexpr std::array<std::size_t, 2> kReceiveRanges{0, 2};

bool insideAny(model::Frequency frequency, const RadioBands& bands) {
    for (const std::string& text : bands.receive) {
        const auto range = model::parseBandRange(text);
        if (range && range->includes(frequency)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string RadioBands::text() const {
    std::string joined;
    for (const std::string& range : receive) {
        joined += (joined.empty() ? "" : ", ") + range;
    }
    return joined;
}

RadioBands reportedBands(std::span<const std::uint8_t> bandBlock) {
    const auto ranges = codec::decodeBandBlock(bandBlock);
    RadioBands bands;
    for (std::size_t index : kReceiveRanges) {
        const std::string& range = ranges[index];
        // A text that does not parse as a range is skipped, and a second band with the same range
        // text as the first is kept only once.
        if (model::parseBandRange(range) &&
            std::find(bands.receive.begin(), bands.receive.end(), range) == bands.receive.end()) {
            bands.receive.push_back(range);
        }
    }
    return bands;
}

std::vector<int> channelsOutside(const model::ChannelTable& channels, const RadioBands& bands) {
    std::vector<int> outside;
    // With no range to test against, every channel would count as outside, so none is reported.
    if (bands.receive.empty()) {
        return outside;
    }
    for (int channel = 1; channel <= model::ChannelTable::kRows; ++channel) {
        const auto frequency =
            model::frequencyOfText(model::frequencyFieldText(channels.row(channel).rxFreq));
        // A channel whose RxFreq text gives no frequency is never counted.
        if (frequency && !insideAny(*frequency, bands)) {
            outside.push_back(channel);
        }
    }
    return outside;
}

}  // namespace hm3300::link
