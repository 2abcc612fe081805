#pragma once
// Bringing channels into order: sorting them by receive frequency, alias or tone, and
// closing the gaps between them. Either works on a set of rows (the whole table when none is
// given): the channels of those rows are put in order among the same rows, each with all
// sixteen fields, its hidden attributes included, and the rows without a channel come last.
// Rows outside the set stay where they are.

#include <span>

#include "model/channel_table.h"

namespace hm3300::editor {

enum class SortKey {
    RxFreq,  // lowest receive frequency first
    Alias,   // by name; channels without a name after those with one
    Tone,    // by receive tone, then transmit tone, in the tone list's order: off, CTCSS, DCS
};

// Sorts the channels of `rows` (rows 1 to 128 in order; every row when empty) by `key`.
// Channels that compare equal, and fields that cannot be read (a frequency or tone from a
// hand-edited file, which sort after every readable one), keep their order. Returns whether
// any row changed.
bool sortChannels(model::ChannelTable& channels, std::span<const int> rows, SortKey key);

// Moves the channels of `rows` (every row when empty) up over the empty rows among them,
// keeping their order. Returns whether any row changed.
bool closeGaps(model::ChannelTable& channels, std::span<const int> rows);

}  // namespace hm3300::editor
