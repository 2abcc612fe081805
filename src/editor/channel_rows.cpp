/*
 * Copies, empties, pastes, inserts and deletes whole rows of the channel table. Each row is moved
 * as a complete Channel value, and rows are numbered from 1 through row().
 */
#include "editor/channel_rows.h"

#include <algorithm>

namespace hm3300::editor {

namespace {

using model::ChannelTable;

}  // namespace

std::vector<model::Channel> copyRows(const ChannelTable& channels, std::span<const int> rows) {
    std::vector<model::Channel> copied;
    for (const int row : rows) {
        copied.push_back(channels.row(row));
    }
    return copied;
}

void emptyRows(ChannelTable& channels, std::span<const int> rows) {
    for (const int row : rows) {
        channels.row(row).clear();
    }
}

int pasteRows(ChannelTable& channels, int first, std::span<const model::Channel> pasted) {
    // The count is capped at the rows from first to the end. With kRows 128 and first 127, a paste
    // of five writes two rows. A first beyond the table gives a count of zero or less, so the loop
    // writes nothing and the max returns 0.
    const int count = std::min(static_cast<int>(pasted.size()), ChannelTable::kRows - first + 1);
    for (int i = 0; i < count; ++i) {
        channels.row(first + i) = pasted[static_cast<std::size_t>(i)];
    }
    return std::max(count, 0);
}

bool insertDropsChannel(const ChannelTable& channels) {
    return channels.row(ChannelTable::kRows).exists();
}

void insertEmptyRow(ChannelTable& channels, int row) {
    // Copies from the bottom up so each row is read before it is overwritten.
    for (int to = ChannelTable::kRows; to > row; --to) {
        channels.row(to) = channels.row(to - 1);
    }
    channels.row(row).clear();
}

void deleteRows(ChannelTable& channels, std::span<const int> rows) {
    std::vector<model::Channel> kept;
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
            kept.push_back(channels.row(row));
        }
    }
    // The kept rows come first in their order, and resize pads the end with default-constructed
    // Channel values to fill the table again.
    kept.resize(ChannelTable::kRows);
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        channels.row(row) = kept[static_cast<std::size_t>(row - 1)];
    }
}

}  // namespace hm3300::editor
