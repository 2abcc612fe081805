#include "editor/channel_order.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/tone_list.h"

namespace hm3300::editor {

namespace {

using model::Channel;
using model::ChannelTable;

// What a channel is sorted by: the values compare after `last`, which puts a channel
// whose value cannot be read (or that has no alias) after the others. Empty rows are not
// sorted.
struct SortValue {
    bool last = false;
    std::int64_t number = 0;
    int second = 0;
    std::string text;

    auto tie() const { return std::tie(last, number, second, text); }
    bool operator<(const SortValue& other) const { return tie() < other.tie(); }
};

// A tone field without a tone of the list (unset, or a file's text) sorts after every tone.
int toneOrder(const model::FieldValue<model::Tone>& tone) {
    return tone.value() != nullptr ? tone.value()->index() : model::ToneList::kSize;
}

SortValue sortValue(const Channel& channel, SortKey key) {
    switch (key) {
        case SortKey::RxFreq: {
            const model::Frequency* frequency = channel.rxFreq.value();
            return {frequency == nullptr, frequency != nullptr ? frequency->units : 0, 0, {}};
        }
        case SortKey::Alias: {
            return {channel.alias.empty(), 0, 0, channel.alias};
        }
        case SortKey::Tone:
            return {false, toneOrder(channel.rxTone), toneOrder(channel.txTone), {}};
    }
    return {};
}

// Every row when `rows` is empty.
std::vector<int> rowsOrAll(std::span<const int> rows) {
    if (!rows.empty()) {
        return {rows.begin(), rows.end()};
    }
    std::vector<int> all(ChannelTable::kRows);
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        all[static_cast<std::size_t>(row - 1)] = row;
    }
    return all;
}

// The channels of `rows`, with the empty rows after them, both in their order.
std::vector<Channel> channelsThenEmptyRows(const ChannelTable& channels,
                                           const std::vector<int>& rows) {
    std::vector<Channel> ordered;
    for (const int row : rows) {
        if (channels.row(row).exists()) {
            ordered.push_back(channels.row(row));
        }
    }
    for (const int row : rows) {
        if (!channels.row(row).exists()) {
            ordered.push_back(channels.row(row));
        }
    }
    return ordered;
}

bool putBack(ChannelTable& channels, const std::vector<int>& rows, std::vector<Channel>& ordered) {
    bool changed = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Channel& channel = channels.row(rows[i]);
        if (channel != ordered[i]) {
            channel = std::move(ordered[i]);
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool sortChannels(ChannelTable& channels, std::span<const int> rows, SortKey key) {
    const std::vector<int> targets = rowsOrAll(rows);
    std::vector<Channel> ordered = channelsThenEmptyRows(channels, targets);
    const auto firstEmpty = std::find_if(ordered.begin(), ordered.end(),
                                         [](const Channel& channel) { return !channel.exists(); });
    std::stable_sort(ordered.begin(), firstEmpty, [key](const Channel& a, const Channel& b) {
        return sortValue(a, key) < sortValue(b, key);
    });
    return putBack(channels, targets, ordered);
}

bool closeGaps(ChannelTable& channels, std::span<const int> rows) {
    const std::vector<int> targets = rowsOrAll(rows);
    std::vector<Channel> ordered = channelsThenEmptyRows(channels, targets);
    return putBack(channels, targets, ordered);
}

}  // namespace hm3300::editor
