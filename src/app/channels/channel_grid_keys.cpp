// ChannelGrid: the keyboard and the wheel. The arrows, the wheel, Delete, Backspace and typing
// on a frequency or alias cell act as the form always had them act; the keys it gave no
// meaning reach every cell without a mouse: Tab and Shift+Tab from cell to cell, Ctrl+Tab out
// of the grid, Space or Enter on a switch or on ">>", F4, Alt+Down or typing on a tone cell,
// Escape in a field being typed into.

#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/channels/channel_grid_model.h"
#include "app/channels/tone_search.h"
#include "app/document/document.h"
#include "app/widgets/typed_key.h"
#include "editor/text_fields.h"

namespace hm3300::app {

namespace {

namespace Column = editor::GridColumn;

bool movesTheCurrentCell(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return true;
        default:
            return false;
    }
}

// Ctrl+Tab and Ctrl+Shift+Tab.
bool leavesTheGrid(const QKeyEvent& event) {
    return (event.modifiers() & Qt::ControlModifier) &&
           (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab);
}

bool forwards(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
}

// Space or Enter without Ctrl, Alt or Meta.
bool pressesTheCell(const QKeyEvent& event) {
    const bool plain =
        !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return plain && (event.key() == Qt::Key_Space || isEnterKey(event));
}

// F4 or Alt+Down, the keys that open a list.
bool opensAList(const QKeyEvent& event) {
    return event.key() == Qt::Key_F4 ||
           (event.key() == Qt::Key_Down && (event.modifiers() & Qt::AltModifier));
}

bool isToneColumn(int column) {
    return column == Column::RxTone || column == Column::TxTone;
}

}  // namespace

void ChannelGrid::keyPressEvent(QKeyEvent* event) {
    if (leavesTheGrid(*event)) {
        event->accept();
        leaveGrid(forwards(*event));
        return;
    }
    if (actOnCell(event)) {
        event->accept();
        return;
    }
    editor::EditState& state = editing_.state();
    model::ChannelTable& channels = editing_.document().codeplug().channels;
    if (movesTheCurrentCell(*event)) {
        moveWithoutToggle([this, event] { QTableView::keyPressEvent(event); });
        return;
    }
    if (event->key() == Qt::Key_Delete) {
        event->accept();
        editor::deleteVisibleCells(state, channels);
        finishChange();
        followCommand();
        return;
    }
    if (event->key() == Qt::Key_Backspace && editor::emptyFrequencyCell(state, channels)) {
        model_->refreshCell(state.currentLine, state.editColumn);
        followCommand();
    }
    typeOnGrid(event);
}

bool ChannelGrid::actOnCell(QKeyEvent* event) {
    const QModelIndex cell = currentIndex();
    Document& document = editing_.document();
    if (pressesTheCell(*event)) {
        if (editor::flipSwitch(editing_.state(), document.codeplug().channels)) {
            finishChange();
            announceCurrentCell();
            return true;
        }
        if (cell.column() == Column::More) {
            emit channelPageRequested(cell.row() + 1);
            return true;
        }
    }
    if (!isToneColumn(cell.column()) ||
        !document.codeplug().channels.row(cell.row() + 1).exists()) {
        return false;
    }
    const std::optional<char32_t> typed = typedCharacter(*event);
    const bool character = typed && *typed != static_cast<char32_t>(editor::kBackspace);
    if (!character && !opensAList(*event) && !pressesTheCell(*event)) {
        return false;
    }
    openToneList(character ? QString::fromUcs4(&*typed, 1) : QString());
    return true;
}

void ChannelGrid::openToneList(const QString& typed) {
    // A list hidden by scrolling is laid over its cell again first, in sight.
    if (toneDropDown_->isHidden()) {
        scrollTo(currentIndex());
        clickCell(currentIndex());
    }
    if (!toneDropDown_->isHidden()) {
        toneSearch_->open(typed.trimmed());
    }
}

void ChannelGrid::typeOnGrid(QKeyEvent* event) {
    const bool enter = isEnterKey(*event);
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!enter && !typed) {
        QTableView::keyPressEvent(event);
        return;
    }
    event->accept();
    // A digit on a frequency cell whose field is not open (the grid's first cell at start)
    // opens it, as arriving there does, and starts the entry.
    const QModelIndex cell = currentIndex();
    const bool frequency = cell.column() == Column::RxFreq || cell.column() == Column::TxFreq;
    if (frequency && typed && *typed >= U'0' && *typed <= U'9' && frequencyEditor_->isHidden()) {
        scrollTo(cell);
        clickCell(cell);
    }
    using Action = editor::GridTyping::Action;
    const editor::GridTyping typing =
        editor::typeOnGrid(editing_.state(), editing_.document().codeplug().channels,
                           typed.value_or(0), enter, visibleEditor());
    switch (typing.action) {
        case Action::Nothing:
            break;
        case Action::FocusFrequencyEditor:
            frequencyEditor_->setFocus(Qt::OtherFocusReason);
            break;
        case Action::StartFrequency:
            frequencyEditor_->setText(QString::fromStdString(typing.text));
            frequencyEditor_->setFocus(Qt::OtherFocusReason);
            frequencyEditor_->setCursorPosition(static_cast<int>(frequencyEditor_->text().size()));
            // The key's release lands in the editor and writes the cell; writing it now as
            // well keeps the cell right should the release go astray.
            writeFrequency();
            break;
        case Action::StartAlias:
            aliasEditor_->setText(QString::fromStdString(typing.text));
            aliasEditor_->setFocus(Qt::OtherFocusReason);
            aliasEditor_->setCursorPosition(
                std::min(1, static_cast<int>(aliasEditor_->text().size())));
            writeAlias();
            break;
        case Action::CloseAliasEditor:
            returnFromAlias();
            break;
    }
}

QModelIndex ChannelGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    const QModelIndex target = QTableView::moveCursor(cursorAction, modifiers);
    // The label column is no cell to edit: Shift+Tab goes on to ">>" of the row before.
    if (target.isValid() && target.column() == Column::Label) {
        if (cursorAction == MovePrevious) {
            return target.row() > 0 ? model_->index(target.row() - 1, Column::More)
                                    : currentIndex();
        }
        return model_->index(target.row(), Column::RxFreq);
    }
    return target;
}

void ChannelGrid::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int delta = event->angleDelta().y();
    const QModelIndex before = currentIndex();
    if (delta == 0 || !before.isValid()) {
        return;
    }
    const QModelIndex target = model_->index(before.row() + (delta > 0 ? -1 : 1), before.column());
    moveWithoutToggle([this, target] {
        if (target.isValid()) {
            setCurrentIndex(target);
        }
    });
}

bool ChannelGrid::eventFilter(QObject* watched, QEvent* event) {
    const bool overlay =
        watched == frequencyEditor_ || watched == aliasEditor_ || watched == toneDropDown_;
    if (overlay && event->type() == QEvent::KeyPress &&
        filterEditorKey(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched == toneDropDown_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            leaveToneDropDown();
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool ChannelGrid::filterEditorKey(QWidget* editor, QKeyEvent* event) {
    if (leavesTheGrid(*event)) {
        leaveGrid(forwards(*event));
        return true;
    }
    if (event->key() != Qt::Key_Escape) {
        return false;
    }
    if (auto* field = qobject_cast<CellTextEdit*>(editor)) {
        cancelTyping(field);
    } else {
        setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void ChannelGrid::cancelTyping(CellTextEdit* field) {
    field->setText(textBeforeTyping_);
    if (field == frequencyEditor_) {
        // Nothing typed is waiting for the commit any more.
        editing_.state().typedFrequency.reset();
        model_->refreshCell(editing_.state().currentLine, editing_.state().editColumn);
    } else {
        writeAlias();
    }
    setFocus(Qt::OtherFocusReason);
}

void ChannelGrid::leaveGrid(bool forward) {
    // The focus chain holds every widget of the window; the walk is bounded by its length.
    QWidget* next = this;
    for (int step = 0; step < 1000; ++step) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == this) {
            return;
        }
        const bool takesTab = next->focusPolicy() & Qt::TabFocus;
        if (!isAncestorOf(next) && next->window() == window() && next->isVisible() &&
            next->isEnabled() && takesTab) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void ChannelGrid::announceCurrentCell() {
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = grid != nullptr ? grid->tableInterface() : nullptr;
    if (table == nullptr) {
        return;
    }
    const QModelIndex current = currentIndex();
    if (QAccessibleInterface* cell = table->cellAt(current.row(), current.column())) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(grid->indexOfChild(cell));
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace hm3300::app
