#pragma once
// Finding a channel by what the operator remembers of it: the beginning of a frequency
// ("435.1" finds 435.12500) or a part of its name.

#include <optional>
#include <string_view>

#include "model/channel_table.h"

namespace hm3300::editor {

// Whether channel `channel` matches `query`: its receive or transmit frequency begins with
// it, or its alias holds it (letters in either case). Blanks around the query do not count;
// an empty query matches nothing.
bool channelMatches(const model::Channel& channel, std::string_view query);

// The first channel after row `after` (0 to start at row 1) that matches `query`, going on
// from row 1 after row 128; row `after` itself comes last. Nothing when none matches.
std::optional<int> findChannel(const model::ChannelTable& channels, std::string_view query,
                               int after);

}  // namespace hm3300::editor
