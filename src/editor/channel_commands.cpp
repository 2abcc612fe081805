/*
 * Commits any pending edit, then swaps whole rows of the channel table to move the current channel
 * up or down, or clears the current row.
 */
#include "editor/channel_commands.h"

#include <utility>

#include "editor/channel_commit.h"

namespace hm3300::editor {

namespace {

EditOutcome moveChannel(EditState& state, model::Codeplug& codeplug, int offset) {
    EditOutcome committed = commitEdit(state, codeplug);
    if (committed.error) {
        return committed;
    }
    const int from = state.currentLine;
    const int to = from + offset;
    // Only a column right of Label with a filled cell in the current row allows the move; a target
    // outside rows 1 to kRows leaves the channel in place.
    const bool movable = state.editColumn > GridColumn::Label &&
                         gridCellFilled(codeplug.channels, state.editColumn, from);
    if (movable && to >= 1 && to <= model::ChannelTable::kRows) {
        std::swap(codeplug.channels.row(from), codeplug.channels.row(to));
        state.currentLine = to;
    }
    return committed;
}

}  // namespace

EditOutcome moveChannelUp(EditState& state, model::Codeplug& codeplug) {
    return moveChannel(state, codeplug, -1);
}

EditOutcome moveChannelDown(EditState& state, model::Codeplug& codeplug) {
    return moveChannel(state, codeplug, +1);
}

void deleteChannel(const EditState& state, model::ChannelTable& channels) {
    channels.row(state.currentLine).clear();
}

}  // namespace hm3300::editor
