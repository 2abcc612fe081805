// ChannelGrid: the three overlay editors (a frequency field, the tone list and an alias
// field) laid over the cell they edit, hidden, and what they write into the channel as it
// is typed.

#include <QComboBox>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_grid_model.h"
#include "app/document/document.h"
#include "editor/cell_key_filters.h"

namespace hm3300::app {

namespace {

namespace Column = editor::GridColumn;
using editor::OverlayEditor;
using model::ChannelField;

// An editor lies 3 px right of and 2 px below its cell's top left corner.
constexpr QPoint kEditorOffset(3, 2);

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

std::array<QWidget*, 3> ChannelGrid::overlays() const {
    return {frequencyEditor_, toneDropDown_, aliasEditor_};
}

void ChannelGrid::hideOverlay(QWidget* overlay) {
    // The keys go back to the grid, not to whichever control follows in the focus chain (for
    // the grid, that would be a Tab to the next cell).
    if (overlay->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
    }
    overlay->hide();
}

void ChannelGrid::hideOverlayEditors() {
    for (QWidget* overlay : overlays()) {
        hideOverlay(overlay);
    }
}

void ChannelGrid::hideToneDropDown() {
    hideOverlay(toneDropDown_);
}

void ChannelGrid::showFrequencyInEditor() {
    const editor::EditState& state = editing_.state();
    if (state.editColumn == Column::RxFreq || state.editColumn == Column::TxFreq) {
        frequencyEditor_->setText(
            model_->index(state.currentLine - 1, state.editColumn).data().toString());
    }
}

void ChannelGrid::followCommand() {
    const editor::EditState& state = editing_.state();
    showFrequencyInEditor();
    if (!aliasEditor_->isHidden()) {
        aliasEditor_->setText(
            qText(editing_.document().codeplug().channels.row(state.currentLine).alias));
    }
    const int top = visualRect(model_->index(state.currentLine - 1, state.editColumn)).top() +
                    kEditorOffset.y();
    for (QWidget* overlay : overlays()) {
        if (!overlay->isHidden() && overlay->y() != top) {
            hideOverlay(overlay);
        }
    }
}

void ChannelGrid::openEditor(QWidget* overlay, const QModelIndex& index) {
    if (auto* field = qobject_cast<CellTextEdit*>(overlay)) {
        textBeforeTyping_ = field->text();
    }
    overlay->setAccessibleName(model_->fieldName(index.row() + 1, index.column()));
    overlay->show();
    overlay->raise();
    placeOpenEditor();
}

void ChannelGrid::placeOpenEditor() {
    const QRect cell = visualRect(currentIndex());
    for (QWidget* overlay : overlays()) {
        if (!overlay->isHidden()) {
            // As wide as the form made it, or as the cell allows when the column has grown.
            overlay->resize(std::max(overlay->minimumWidth(), cell.width() - kEditorOffset.x() - 1),
                            overlay->height());
            overlay->move(cell.topLeft() + kEditorOffset);
        }
    }
}

OverlayEditor ChannelGrid::visibleEditor() const {
    if (!frequencyEditor_->isHidden()) {
        return OverlayEditor::Frequency;
    }
    if (!aliasEditor_->isHidden()) {
        return OverlayEditor::Alias;
    }
    return toneDropDown_->isHidden() ? OverlayEditor::None : OverlayEditor::Tone;
}

void ChannelGrid::writeFrequency() {
    editor::EditState& state = editing_.state();
    const auto field = editor::fieldOfColumn(state.editColumn);
    if (field != ChannelField::RxFreq && field != ChannelField::TxFreq) {
        return;
    }
    // The text stays with the editor until the commit makes it a frequency; the grid shows it.
    editor::typeFrequency(state, editing_.document().codeplug().channels, state.currentLine,
                          state.editColumn, frequencyEditor_->text().toStdString());
    model_->refreshCell(state.currentLine, state.editColumn);
}

void ChannelGrid::writeAlias() {
    const editor::EditState& state = editing_.state();
    model::Channel& channel = editing_.document().codeplug().channels.row(state.currentLine);
    if (state.editColumn != Column::Alias || !channel.exists()) {
        return;
    }
    channel.alias = aliasEditor_->text().toStdString();
    notifyChannels();
}

void ChannelGrid::finishFrequency() {
    hideOverlay(frequencyEditor_);
    if (editing_.commit()) {
        // The editor opens again over the grid's cell with the normalised text.
        editing_.state().skipNextToggle = true;
        arriveAt(currentIndex());
    }
}

void ChannelGrid::returnFromAlias() {
    hideOverlay(aliasEditor_);
}

void ChannelGrid::leaveToneDropDown() {
    Document& document = editing_.document();
    editor::chooseTone(editing_.state(), document.codeplug().channels,
                       toneDropDown_->currentIndex());
    finishChange();
    toneDropDown_->hide();
}

}  // namespace hm3300::app
