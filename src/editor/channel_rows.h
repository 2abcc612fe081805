#pragma once
// Whole rows of the channel table: copied, pasted over, emptied, inserted and deleted with
// all their fields, the hidden attributes included. Rows are numbered 1 to 128; the forms
// copied rows take on the clipboard are in words/channel_clipboard.h.

#include <span>
#include <vector>

#include "model/channel_table.h"

namespace hm3300::editor {

// The channels of `rows`, in the order given.
std::vector<model::Channel> copyRows(const model::ChannelTable& channels,
                                     std::span<const int> rows);

// Empties every field of `rows`; the rows below stay where they are.
void emptyRows(model::ChannelTable& channels, std::span<const int> rows);

// Writes `pasted` over rows `first`, `first` + 1, ... as far as row 128 reaches. Returns how
// many rows were written.
int pasteRows(model::ChannelTable& channels, int first, std::span<const model::Channel> pasted);

// An empty row inserted at `row` pushes row 128 out of the table: this says whether a
// channel would be lost with it.
bool insertDropsChannel(const model::ChannelTable& channels);
// Moves rows `row` ... 127 one down (row 128 is lost) and empties `row`.
void insertEmptyRow(model::ChannelTable& channels, int row);

// Removes `rows`; the rows below move up and empty rows fill the end of the table.
void deleteRows(model::ChannelTable& channels, std::span<const int> rows);

}  // namespace hm3300::editor
