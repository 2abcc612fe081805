/*
 * A QTableView over ChannelGridModel that edits cell by cell: moving to a cell first commits any
 * pending edit through ChannelEditing, then editor::arriveAt names the overlay editor, frequency
 * text, tone list or alias text, to lay over the cell. The overlays are children of the viewport,
 * hidden on scrolling and on each new arrival; their keys and choices write into the document's
 * channels, and each change finishes a document step. Rows are selected only through the label
 * column, and internal moves of the current cell go through setCurrentCellQuietly so that
 * currentChanged does not commit or arrive again. Model rows start at 0 while channel rows start
 * at 1, so every crossing adds or subtracts one.
 */
#include "app/channels/channel_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <algorithm>

#include "app/channels/cell_text_edit.h"
#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid_model.h"
#include "app/channels/current_cell_delegate.h"
#include "app/channels/tone_search.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/cell_key_filters.h"
#include "model/text_ids.h"
#include "words/value_words.h"

namespace hm3300::app {

namespace {

namespace Column = editor::GridColumn;
using editor::OverlayEditor;
using model::ChannelField;

// Overlay editor sizes in pixels; the tone list shows at most 15 items before it scrolls.
constexpr int kEditorHeight = 18;
constexpr int kFrequencyEditorWidth = 72;
constexpr int kToneDropDownWidth = 74;
constexpr int kToneDropDownRows = 15;
constexpr int kAliasEditorWidth = 60;
// The grid is named as its page: text 19.
constexpr int kGridCaption = 19;
// Room beside a header's text, so that no header is clipped.
constexpr int kHeaderMargin = 4;

// The header row is silver in every skin, like the label column below it.
const QString kHeaderStyle = QStringLiteral(
    "QHeaderView::section { background-color: rgb(192, 192, 192); padding: 0px;"
    " border: none; border-right: 1px solid #808080; border-bottom: 1px solid #808080; }");

QFont arial() {
    return QFont(QStringLiteral("Arial"));
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ChannelGrid::ChannelGrid(ChannelEditing& editing, QWidget* parent)
    : QTableView(parent),
      editing_(editing),
      model_(new ChannelGridModel(editing.document(), editing.state(), this)) {
    setObjectName(QStringLiteral("ChannelGrid"));
    setModel(model_);
    // The editors first: the columns, once fitted, lay an open editor over its cell.
    createEditors();
    configureLook();
    // The grid starts on the receive frequency of channel 1, with no editor open.
    setCurrentCellQuietly(model_->index(0, Column::RxFreq));
}

void ChannelGrid::configureLook() {
    setItemDelegate(new CurrentCellDelegate(this));
    // NoSelection plus the NoUpdate selectionCommand leaves the selection to the explicit calls in
    // clickLabel and selectRows; NoEditTriggers keeps Qt's own delegate editors shut, since only
    // the overlays edit.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Every row and the header share kRowHeight, and Fixed stops the operator from resizing them.
    verticalHeader()->setMinimumSectionSize(ChannelGridModel::kRowHeight);
    verticalHeader()->setDefaultSectionSize(ChannelGridModel::kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    QHeaderView* header = horizontalHeader();
    header->setStyleSheet(kHeaderStyle);
    header->setFixedHeight(ChannelGridModel::kRowHeight);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    // A minimum of 1 lets fitColumns set any width it computes without Qt raising it.
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    fitColumns();
    // A new header text, as after a change of language, can widen a column, so the widths are
    // computed again.
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &ChannelGrid::fitColumns);
    // An open field is named anew in the language just chosen.
    connect(&editing_.document(), &Document::languageChanged, this, [this] {
        const QModelIndex cell = currentIndex();
        for (QWidget* overlay : overlays()) {
            // fieldName takes a 1-based channel row, hence the added one.
            overlay->setAccessibleName(model_->fieldName(cell.row() + 1, cell.column()));
        }
    });
    // The frame of the current cell follows the keyboard into and out of the grid.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // isAncestorOf covers the overlay editors, so focus passing between the grid and its
        // editors repaints the current cell too.
        if (old == this || now == this || isAncestorOf(old) || isAncestorOf(now)) {
            viewport()->update(visualRect(currentIndex()));
        }
    });
}

// Each column gets at least its model width and at least its header text plus the margin. With
// room 10 and columns of 50, 30 and 20 after the label (total minus label 100), the shares are 5
// and 3, and the last column takes 10 minus 8, or 2, so rounding never leaves a pixel unused. A
// viewport narrower than the total gives no room and no shrinking.
void ChannelGrid::fitColumns() {
    const QFontMetrics metrics = horizontalHeader()->fontMetrics();
    std::array<int, ChannelGridModel::kColumnCount> widths{};
    int total = 0;
    for (int column = 0; column < ChannelGridModel::kColumnCount; ++column) {
        const QString header = model_->headerData(column, Qt::Horizontal).toString();
        widths[static_cast<std::size_t>(column)] =
            std::max(ChannelGridModel::columnWidth(column),
                     metrics.horizontalAdvance(header) + kHeaderMargin);
        total += widths[static_cast<std::size_t>(column)];
    }
    // The room beyond the widths goes to the columns after the label, in proportion to them.
    const int label = widths[Column::Label];
    const int room = std::max(0, viewport()->width() - total);
    int given = 0;
    for (int column = Column::RxFreq; column < ChannelGridModel::kColumnCount; ++column) {
        int& width = widths[static_cast<std::size_t>(column)];
        const int share = room * width / std::max(1, total - label);
        width += column == ChannelGridModel::kColumnCount - 1 ? room - given : share;
        given += share;
    }
    for (int column = 0; column < ChannelGridModel::kColumnCount; ++column) {
        setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
    // The open editor is laid again over its cell at the new width.
    placeOpenEditor();
}

void ChannelGrid::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so that viewport() already has its new width.
    QTableView::resizeEvent(event);
    fitColumns();
}

void ChannelGrid::createEditors() {
    // As children of the viewport, the editors are clipped to the cells; their lengths cap how
    // many characters can be typed.
    frequencyEditor_ =
        new CellTextEdit(CellTextEdit::Rule::Frequency,
                         static_cast<int>(editor::kFrequencyEditorLength), viewport());
    frequencyEditor_->setObjectName(QStringLiteral("FrequencyEditor"));
    frequencyEditor_->setMinimumWidth(kFrequencyEditorWidth);
    frequencyEditor_->setFixedHeight(kEditorHeight);

    toneDropDown_ = new QComboBox(viewport());
    toneDropDown_->setObjectName(QStringLiteral("ToneDropDown"));
    toneDropDown_->setMinimumWidth(kToneDropDownWidth);
    toneDropDown_->setFixedHeight(kEditorHeight);
    toneDropDown_->setMaxVisibleItems(kToneDropDownRows);
    // The list is filled once from the built-in pack; applyLanguage later replaces only item 0,
    // the word for off.
    for (const std::string& item :
         words::toneItems(words::ValueWords::of(words::LanguagePack::builtin()))) {
        toneDropDown_->addItem(qText(item));
    }
    toneDropDown_->installEventFilter(this);
    toneSearch_ = new ToneSearch(toneDropDown_);

    aliasEditor_ = new CellTextEdit(CellTextEdit::Rule::Alias,
                                    static_cast<int>(editor::kAliasLength), viewport());
    aliasEditor_->setObjectName(QStringLiteral("AliasEditor"));
    aliasEditor_->setMinimumWidth(kAliasEditorWidth);
    aliasEditor_->setFixedHeight(kEditorHeight);

    // Both text editors get the same look and are watched by this grid's event filter.
    for (CellTextEdit* field : {frequencyEditor_, aliasEditor_}) {
        field->setAlignment(Qt::AlignCenter);
        field->setFont(arial());
        field->setFrame(false);
        field->installEventFilter(this);
    }
    for (QWidget* overlay : overlays()) {
        overlay->hide();
    }

    // Each key release writes the frequency or alias into the cell as it is typed; Enter finishes
    // it.
    connect(frequencyEditor_, &CellTextEdit::keyReleased, this, &ChannelGrid::writeFrequency);
    connect(frequencyEditor_, &CellTextEdit::enterPressed, this, &ChannelGrid::finishFrequency);
    connect(aliasEditor_, &CellTextEdit::keyReleased, this, &ChannelGrid::writeAlias);
    connect(aliasEditor_, &CellTextEdit::enterPressed, this, &ChannelGrid::returnFromAlias);
    // activated fires only on the operator's choice, never on the setCurrentIndex in arriveAt, so
    // opening the list writes nothing.
    connect(toneDropDown_, &QComboBox::activated, this, [this](int index) {
        Document& document = editing_.document();
        editor::chooseTone(editing_.state(), document.codeplug().channels, index);
        finishChange();
        announceCurrentCell();
    });
}

void ChannelGrid::moveToCell(int column, int row) {
    // A 1-based row outside the table gives an invalid index, and then no move happens.
    const QModelIndex target = model_->index(row - 1, column);
    moveWithoutToggle([this, target] {
        if (target.isValid()) {
            setCurrentIndex(target);
        }
    });
}

void ChannelGrid::moveWithoutToggle(const std::function<void()>& move) {
    const QModelIndex before = currentIndex();
    // This sets the skipNextToggle flag, which is cleared again below when the cell did not
    // change.
    editor::suppressNextToggle(editing_.state());
    move();
    // A move that did not happen leaves no flip suppressed for the operator's next click.
    if (currentIndex() == before) {
        editing_.state().skipNextToggle = false;
    }
}

void ChannelGrid::moveToRow(int row) {
    moveToCell(currentIndex().column(), row);
}

void ChannelGrid::applyLanguage(const words::LanguagePack& pack) {
    toneDropDown_->setItemText(0, qText(words::ValueWords::of(pack).off));
    setAccessibleName(captionText(pack, kGridCaption));
    setAccessibleDescription(packText(pack, model::TextId::GridDescription));
}

// Quiet moves and invalid cells go no further. If the pending edit cannot be committed, the
// previous cell is restored quietly, so the current cell stays with the unfinished edit.
void ChannelGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (quiet_ || !current.isValid()) {
        return;
    }
    if (!editing_.commit()) {
        setCurrentCellQuietly(previous);
        return;
    }
    arriveAt(current);
}

void ChannelGrid::mousePressEvent(QMouseEvent* event) {
    // The base handler is never called, so Qt's own press handling, selection and editing, does
    // not run.
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool label = index.isValid() && index.column() == Column::Label;
    // A right click on an unselected label selects only that row; on a selected row it keeps a
    // multi-row selection for the context menu.
    if (event->button() == Qt::RightButton && label &&
        !selectionModel()->isRowSelected(index.row())) {
        // The context menu acts on the row it was opened on.
        clickLabel(index.row() + 1, Qt::NoModifier);
    }
    if (event->button() != Qt::LeftButton) {
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (label) {
        clickLabel(index.row() + 1, event->modifiers());
    } else if (index.isValid()) {
        // A press outside every cell does nothing beyond taking focus.
        clickCell(index);
    }
}

QItemSelectionModel::SelectionFlags ChannelGrid::selectionCommand(const QModelIndex& /*index*/,
                                                                  const QEvent* /*event*/) const {
    // Only a label click selects; moving the current cell leaves the selection alone.
    return QItemSelectionModel::NoUpdate;
}

void ChannelGrid::clickLabel(int row, Qt::KeyboardModifiers modifiers) {
    // A failed commit leaves the selection and the current cell as they were.
    if (!editing_.commit()) {
        return;
    }
    hideOverlayEditors();
    const QModelIndex label = model_->index(row - 1, Column::Label);
    if (modifiers & Qt::ShiftModifier) {
        // With anchor 3 and a Shift click on row 7, first is 3 and count 5, so rows 3 to 7 are
        // selected and the anchor stays at 3; a Shift click on row 1 selects rows 1 to 3.
        const int first = std::min(selectionAnchor_, row);
        selectRows(first, std::abs(selectionAnchor_ - row) + 1);
    } else if (modifiers & Qt::ControlModifier) {
        selectionModel()->select(label, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        selectionAnchor_ = row;
    } else {
        selectRows(row, 1);
        selectionAnchor_ = row;
    }
    editing_.state().currentLine = row;
    setCurrentCellQuietly(
        model_->index(row - 1, std::max<int>(currentIndex().column(), Column::RxFreq)));
    emit arrived(row);
}

std::vector<int> ChannelGrid::selectedRows() const {
    std::vector<int> rows;
    // Only fully selected rows count; they are turned into 1-based channel rows and sorted,
    // because the selection model keeps them in the order they were picked.
    for (const QModelIndex& index : selectionModel()->selectedRows(Column::Label)) {
        rows.push_back(index.row() + 1);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void ChannelGrid::selectRows(int first, int count) {
    // first 3 with count 5 spans model rows 2 to 6 across every column.
    const QItemSelection rows(model_->index(first - 1, 0),
                              model_->index(first + count - 2, Column::Count - 1));
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

void ChannelGrid::selectChannel(int row) {
    clickLabel(row, Qt::NoModifier);
    // The scroll comes after the selection so that the row found is in view.
    scrollTo(model_->index(row - 1, Column::Label));
}

void ChannelGrid::clearRowSelection() {
    selectionModel()->clearSelection();
}

void ChannelGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    const QModelIndex index = indexAt(event->position().toPoint());
    // Only a left double click on the More column asks for the single-channel page; the base
    // handler is never called.
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() == Column::More) {
        emit channelPageRequested(index.row() + 1);
    }
}

void ChannelGrid::scrollContentsBy(int dx, int dy) {
    // The cells move away from the editors laid over them; what was typed is in the cells.
    if (dx != 0 || dy != 0) {
        hideOverlayEditors();
    }
    QTableView::scrollContentsBy(dx, dy);
}

void ChannelGrid::clickCell(const QModelIndex& index) {
    if (!editing_.commit()) {
        return;
    }
    // A click on the current cell still runs arriveAt below, so the editor rule sees repeated
    // clicks on the same cell.
    if (index != currentIndex()) {
        setCurrentCellQuietly(index);
    }
    arriveAt(index);
}

void ChannelGrid::arriveAt(const QModelIndex& index) {
    hideOverlayEditors();
    clearRowSelection();
    Document& document = editing_.document();
    const int row = index.row() + 1;
    // editor::arriveAt may change the channel itself; finishChange makes the views follow and ends
    // the step before any overlay opens.
    const OverlayEditor overlay =
        editor::arriveAt(editing_.state(), document.codeplug().channels, index.column(), row);
    finishChange();
    emit arrived(row);
    // Read after finishChange, so an opened editor starts from the cell's updated text.
    const QString cell = index.data().toString();
    switch (overlay) {
        case OverlayEditor::None:
            break;
        case OverlayEditor::Frequency:
            frequencyEditor_->setText(cell);
            openEditor(frequencyEditor_, index);
            break;
        case OverlayEditor::Tone:
            // A text the list does not hold leaves the list where it was.
            if (const int item =
                    toneDropDown_->findText(cell, Qt::MatchExactly | Qt::MatchCaseSensitive);
                item >= 0) {
                toneDropDown_->setCurrentIndex(item);
            }
            openEditor(toneDropDown_, index);
            break;
        case OverlayEditor::Alias:
            aliasEditor_->setText(cell);
            openEditor(aliasEditor_, index);
            break;
    }
}

void ChannelGrid::setCurrentCellQuietly(const QModelIndex& index) {
    quiet_ = true;
    // quiet_ makes currentChanged return at once, and NoUpdate leaves the row selection alone.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    quiet_ = false;
}

void ChannelGrid::notifyChannels() {
    editing_.document().notifyChannelsChanged();
}

void ChannelGrid::finishChange() {
    // Views are told first, then the document's step ends, as in ChannelEditing::finished.
    notifyChannels();
    editing_.document().finishStep();
}

}  // namespace hm3300::app
