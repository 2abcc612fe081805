#pragma once
// The receive ranges a radio reports in its band block, and the channels of a document the
// radio cannot receive on: a write stops before the first channel frame when there are any.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/band_list.h"
#include "model/channel_table.h"

namespace hm3300::link {

struct RadioBands {
    // The receive ranges of both bands, as "400-470MHz"; an erased range is left out, so an
    // erased band block reports none.
    std::vector<std::string> receive;

    // "400-470MHz, 136-174MHz"
    std::string text() const;
};

// From the band block's 16 bytes.
RadioBands reportedBands(std::span<const std::uint8_t> bandBlock);

// The channels whose receive frequency lies outside every range of `bands` (limits
// included); none when the radio reports no range.
std::vector<int> channelsOutside(const model::ChannelTable& channels, const RadioBands& bands);

}  // namespace hm3300::link
