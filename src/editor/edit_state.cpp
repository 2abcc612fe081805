/*
 * Maps grid columns to channel fields and back, finds the cell holding typed text, and tells
 * whether a grid cell shows anything.
 */
#include "editor/edit_state.h"

namespace hm3300::editor {

std::optional<model::ChannelField> fieldOfColumn(int column) {
    if (column < GridColumn::RxFreq || column > GridColumn::Alias) {
        return std::nullopt;
    }
    // Columns 1 to 10 map to fields 0 to 9 in the enum's order, so column 3 gives the third field.
    return static_cast<model::ChannelField>(column - GridColumn::RxFreq);
}

int columnOfField(model::ChannelField field) {
    return static_cast<int>(field) + GridColumn::RxFreq;
}

const std::string* EditState::typedInto(int column, int row) const {
    return typedFrequency && column == typedFrequency->column && row == typedFrequency->row
               ? &typedFrequency->text
               : nullptr;
}

bool gridCellFilled(const model::ChannelTable& channels, int column, int row) {
    const auto field = fieldOfColumn(column);
    // The label and ">>" columns have no field and always count as filled.
    return !field || channels.row(row).hasField(*field);
}

}  // namespace hm3300::editor
