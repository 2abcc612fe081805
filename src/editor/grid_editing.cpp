/*
 * Maps grid events onto EditState and the channel table. arriveAt records the cell, flips a switch
 * column through flipSwitch and toggleField unless suppressNextToggle set the skip, and names the
 * overlay editor. Typed frequency text waits in the state's single pending entry. typeOnGrid
 * decides what a key on the grid does to the open editor, and tone choices go to the row the tone
 * editor was opened on.
 */
#include "editor/grid_editing.h"

#include "editor/cell_key_filters.h"
#include "editor/channel_commit.h"
#include "editor/text_fields.h"

namespace hm3300::editor {

namespace {

// Relies on Power through PttId being consecutive GridColumn numbers.
bool isSwitchColumn(int column) {
    return column >= GridColumn::Power && column <= GridColumn::PttId;
}

bool isFrequencyColumn(int column) {
    return column == GridColumn::RxFreq || column == GridColumn::TxFreq;
}

bool isToneColumn(int column) {
    return column == GridColumn::RxTone || column == GridColumn::TxTone;
}

// The editor a column opens on a row that holds a channel.
OverlayEditor editorOf(int column) {
    if (isFrequencyColumn(column)) {
        return OverlayEditor::Frequency;
    }
    if (isToneColumn(column)) {
        return OverlayEditor::Tone;
    }
    return column == GridColumn::Alias ? OverlayEditor::Alias : OverlayEditor::None;
}

// Encodes a code point as UTF-8 in one to four bytes chosen by its range. Example: U+00E9 gives
// 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
std::string utf8(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace

OverlayEditor arriveAt(EditState& state, model::ChannelTable& channels, int column, int row) {
    state.editColumn = column;
    state.currentLine = row;
    // The skip flag is read and cleared on every arrival, also when an early return below applies,
    // so it covers only the next arrival.
    const bool skip = state.skipNextToggle;
    state.skipNextToggle = false;
    model::Channel& channel = channels.row(row);
    // The receive frequency returns before the existence check, so its editor opens on rows
    // without a channel too.
    if (column == GridColumn::RxFreq) {
        return OverlayEditor::Frequency;
    }
    if (!channel.exists()) {
        return OverlayEditor::None;
    }
    // editRow is kept apart from currentLine so that chooseTone writes to the row the tone editor
    // was opened on.
    if (isToneColumn(column)) {
        state.editRow = row;
    }
    if (!skip) {
        flipSwitch(state, channels);
    }
    return editorOf(column);
}

bool flipSwitch(const EditState& state, model::ChannelTable& channels) {
    model::Channel& channel = channels.row(state.currentLine);
    if (!isSwitchColumn(state.editColumn) || !channel.exists()) {
        return false;
    }
    toggleField(channel, state.editColumn);
    return true;
}

// Power and bandwidth become High and Wide from any value but High and Wide. A flag becomes true
// only when it is false, so true, unset or a kept text turns false. The default branch
// dereferences fieldOfColumn, so the column must be a flag switch column.
void toggleField(model::Channel& channel, int column) {
    switch (column) {
        case GridColumn::Power:
            channel.power =
                channel.power.is(model::Power::High) ? model::Power::Low : model::Power::High;
            break;
        case GridColumn::Bandwidth:
            channel.bandwidth = channel.bandwidth.is(model::Bandwidth::Wide)
                                    ? model::Bandwidth::Narrow
                                    : model::Bandwidth::Wide;
            break;
        default: {
            model::FieldValue<bool>& flag = channel.flag(*fieldOfColumn(column));
            flag = flag.is(false);
            break;
        }
    }
}

void chooseTone(const EditState& state, model::ChannelTable& channels, int index) {
    // Rows count from 1 to kRows. An editRow outside that range, a non-tone column or an index
    // that Tone::fromIndex rejects writes nothing.
    const bool validRow = state.editRow >= 1 && state.editRow <= model::ChannelTable::kRows;
    const auto tone = model::Tone::fromIndex(index);
    if (!isToneColumn(state.editColumn) || !validRow || !tone) {
        return;
    }
    setTone(channels, state.editRow, *fieldOfColumn(state.editColumn), *tone);
}

void suppressNextToggle(EditState& state) {
    state.skipNextToggle = true;
}

void typeFrequency(EditState& state, const model::ChannelTable& channels, int row, int column,
                   std::string text) {
    const auto field = fieldOfColumn(column);
    if (!isFrequencyColumn(column)) {
        return;
    }
    const std::string cell = model::frequencyFieldText(channels.row(row).frequency(*field));
    // Text equal to the cell is recorded only when something is already typed there, so typing
    // back to the original still replaces the earlier entry. Only one entry waits, and recording
    // replaces an entry for any other cell.
    if (state.typedInto(column, row) != nullptr || text != cell) {
        state.typedFrequency = EditState::TypedFrequency{row, column, std::move(text)};
    }
}

void deleteVisibleCells(EditState& state, model::ChannelTable& channels) {
    channels.row(state.currentLine).clearVisible();
    state.typedFrequency.reset();
}

bool emptyFrequencyCell(EditState& state, const model::ChannelTable& channels) {
    if (!isFrequencyColumn(state.editColumn)) {
        return false;
    }
    const std::string* typed = state.typedInto(state.editColumn, state.currentLine);
    // Pending typing takes precedence over the stored value, so the length test checks the newest
    // text.
    const std::string cell =
        typed != nullptr
            ? *typed
            : model::frequencyFieldText(
                  channels.row(state.currentLine).frequency(*fieldOfColumn(state.editColumn)));
    // Only text of the full editor length is emptied; for shorter text nothing changes and false
    // is returned.
    if (cell.size() != kFrequencyEditorLength) {
        return false;
    }
    state.typedFrequency = EditState::TypedFrequency{state.currentLine, state.editColumn, {}};
    return true;
}

GridTyping typeOnGrid(const EditState& state, const model::ChannelTable& channels, char32_t key,
                      bool enter, OverlayEditor openEditor) {
    using Action = GridTyping::Action;
    // The alias column is handled whatever the row holds, and Enter gives CloseAliasEditor even
    // when no alias editor is open.
    if (state.editColumn == GridColumn::Alias) {
        if (enter) {
            return {Action::CloseAliasEditor, {}};
        }
        if (openEditor != OverlayEditor::Alias) {
            return {};
        }
        // Backspace and a dropped character start an empty name.
        const bool kept = key != static_cast<char32_t>(kBackspace) && aliasKeyAccepted(key);
        return {Action::StartAlias, kept ? utf8(key) : std::string()};
    }
    // As in arriveAt, the receive frequency takes typing on any row and the transmit frequency
    // only on a row with a channel.
    const bool frequencyCell =
        state.editColumn == GridColumn::RxFreq ||
        (state.editColumn == GridColumn::TxFreq && channels.row(state.currentLine).exists());
    if (!frequencyCell || openEditor != OverlayEditor::Frequency) {
        return {};
    }
    if (enter) {
        return {Action::FocusFrequencyEditor, {}};
    }
    if (key >= U'0' && key <= U'9') {
        return {Action::StartFrequency, std::string(1, static_cast<char>(key))};
    }
    return {};
}

}  // namespace hm3300::editor
