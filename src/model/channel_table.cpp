/*
 * Holds the 128 channels, with one-based row access and whole-table operations. row maps number n
 * to element n-1 and asserts that n lies in 1 to kRows.
 */
#include "model/channel_table.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

namespace hm3300::model {

Channel& ChannelTable::row(int number) {
    assert(number >= 1 && number <= kRows);
    return rows_[static_cast<std::size_t>(number - 1)];
}

const Channel& ChannelTable::row(int number) const {
    assert(number >= 1 && number <= kRows);
    return rows_[static_cast<std::size_t>(number - 1)];
}

std::string ChannelTable::rowLabel(int number) {
    char label[8];
    // Zero-padded to three digits, so 7 gives "007" and 128 gives "128".
    std::snprintf(label, sizeof label, "%03d", number);
    return label;
}

int ChannelTable::channelCount() const {
    return static_cast<int>(
        std::count_if(rows_.begin(), rows_.end(), [](const Channel& row) { return row.exists(); }));
}

void ChannelTable::clearAll() {
    for (Channel& channel : rows_) {
        channel.clear();
    }
}

bool ChannelTable::turnVoxOff() {
    bool changed = false;
    for (Channel& channel : rows_) {
        // Only a Vox holding true changes; an unset Vox, or one kept as file text, stays.
        if (channel.vox.is(true)) {
            channel.vox = false;
            changed = true;
        }
    }
    return changed;
}

}  // namespace hm3300::model
