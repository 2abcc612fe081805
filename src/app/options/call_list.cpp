/*
 * Shows the call entries of RadioSettings as a two-column table. Row 0 is a header, column 0 holds
 * fixed labels, and each row from 1 on maps to call option row minus one. A single
 * FilteredLineEdit, a child of the viewport, is moved over whichever code cell is chosen, and the
 * table never edits its items in place. Text flows from that editor into the cell, the cell's
 * accessible name and the settings through writeEditorIntoEntry. The event filter runs it on each
 * key release in the editor, and keyPressEvent runs it once when a typed key starts an entry.
 * showDocument reads every cell back from the settings.
 */
#include "app/options/call_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include "app/language/pack_text.h"
#include "app/widgets/typed_key.h"
#include "model/message.h"
#include "model/text_ids.h"

namespace hm3300::app {

namespace {

// One row per call entry, plus the header row at index 0.
constexpr int kRows = model::kCallListSize + 1;
constexpr int kLabelColumn = 0;
constexpr int kCodeColumn = 1;
constexpr int kLabelWidth = 64;
constexpr int kCodeWidth = 153;
constexpr int kRowHeight = 20;
// Two pixels shorter than a row, so openEditorOn can centre the editor in the cell: (20 - 18) / 2
// puts it 1 pixel below the cell's top.
constexpr int kEditorHeight = 18;

// The header row and the label column cannot be selected or edited.
QTableWidgetItem* fixedItem(const QString& text, const QPalette& palette) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(palette.button());
    return item;
}

// Row 1 is the first entry, so row 1 maps to callOption(0) and row 4 to callOption(3); row 0, the
// header, must not be passed.
model::Option entryOption(int row) {
    return model::callOption(row - 1);
}

}  // namespace

CallList::CallList(model::RadioSettings& settings, QWidget* parent)
    : QTableWidget(kRows, 2, parent),
      settings_(settings),
      callEditor_(new FilteredLineEdit(editor::textFieldRule(model::Option::Call0), viewport())) {
    setObjectName(QStringLiteral("CallList"));
    callEditor_->setObjectName(QStringLiteral("CallEditor"));
    callEditor_->resize(kCodeWidth, kEditorHeight);
    callEditor_->hide();
    callEditor_->installEventFilter(this);
    // Enter or a PTT ID code in the editor comes back here to close it and give the list the
    // focus.
    connect(callEditor_, &FilteredLineEdit::returnToCallList, this, &CallList::returnFromEditor);

    horizontalHeader()->hide();
    verticalHeader()->hide();
    setColumnWidth(kLabelColumn, kLabelWidth);
    setColumnWidth(kCodeColumn, kCodeWidth);
    verticalHeader()->setMinimumSectionSize(kRowHeight);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Items are never edited in place; all editing goes through callEditor_.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    // Sized to show every row with no scroll bars, with room for the frame on both sides plus one
    // pixel; with a frame width of 1 the width is 64 + 153 + 2 + 1 = 220.
    setFixedSize(kLabelWidth + kCodeWidth + 2 * frameWidth() + 1,
                 kRows * kRowHeight + 2 * frameWidth() + 1);

    setItem(0, kLabelColumn, fixedItem(QString(), palette()));
    setItem(0, kCodeColumn, fixedItem(QString(), palette()));
    for (int row = 1; row < kRows; ++row) {
        // Labels count from 0 to match the option index, so row 1 reads "   0".
        setItem(row, kLabelColumn, fixedItem(QStringLiteral("   %1").arg(row - 1), palette()));
        setItem(row, kCodeColumn, new QTableWidgetItem);
    }
    connect(this, &QTableWidget::cellClicked, this, &CallList::openEditorOn);
    // The keyboard's way to an entry chooses it; a click chooses it by the signal above.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // A mouse press also changes the current cell while the button is down; skipping that case
        // leaves the click to cellClicked, so a click opens the editor only once.
        if (hasFocus() && !(QApplication::mouseButtons() & Qt::LeftButton)) {
            openEditorOn(row, column);
        }
    });
    showDocument();
}

void CallList::applyLanguage(const words::LanguagePack& pack) {
    // Kept for nameEntry, which also runs on every later edit and reload.
    words_ = pack;
    for (int row = 1; row < kRows; ++row) {
        nameEntry(row);
    }
}

void CallList::nameEntry(int row) {
    // Reads the cell, not the settings, so the cell's text must already be set when this is
    // called.
    const QString code = item(row, kCodeColumn)->text();
    const model::Message spoken(
        model::TextId::CallEntryName,
        {std::to_string(row - 1), code.isEmpty() ? model::Message(model::TextId::EmptyCell)
                                                 : model::Message(code.toStdString())});
    item(row, kCodeColumn)->setData(Qt::AccessibleTextRole, messageText(spoken, words_));
}

void CallList::setHeaderText(int column, const QString& text) {
    item(0, column)->setText(text);
}

void CallList::showDocument() {
    // Closed first, so a key release in an open editor cannot write its old text over the entries
    // just read.
    hideCallEditor();
    for (int row = 1; row < kRows; ++row) {
        item(row, kCodeColumn)->setText(QString::fromStdString(settings_.text(entryOption(row))));
        nameEntry(row);
    }
}

void CallList::hideCallEditor() {
    callEditor_->hide();
}

void CallList::returnFromEditor() {
    hideCallEditor();
    setFocus(Qt::OtherFocusReason);
}

void CallList::openEditorOn(int row, int column) {
    // Clicks on the header row or the label column leave the editor and the chosen row as they
    // are.
    if (row < 1 || column != kCodeColumn) {
        return;
    }
    hideCallEditor();
    callEditor_->clear();
    // Nothing here sets callRow_ back to 0, so after the editor is closed a typed key still starts
    // a new entry in the last chosen row.
    callRow_ = row;
    const QRect cell = visualItemRect(item(row, column));
    callEditor_->move(cell.left(), cell.top() + (cell.height() - kEditorHeight) / 2);
    callEditor_->setText(item(row, column)->text());
    callEditor_->show();
}

void CallList::writeEditorIntoEntry() {
    if (!entryChosen()) {
        return;
    }
    // The cell is set first, then nameEntry runs, because nameEntry reads the cell's text.
    item(callRow_, kCodeColumn)->setText(callEditor_->text());
    nameEntry(callRow_);
    settings_.setText(entryOption(callRow_), callEditor_->text().toStdString());
}

void CallList::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(*event)) {
        hideCallEditor();
        event->accept();
        return;
    }
    // Keys that type no character, such as the arrows, go to the table for navigation.
    const std::optional<char32_t> typed = typedCharacter(*event);
    if (!typed) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // A typed key is swallowed even when no entry is chosen, so in that case it does nothing at
    // all.
    event->accept();
    if (!entryChosen()) {
        return;
    }
    // A dropped key or Backspace starts an empty entry.
    const std::optional<char> passed = editor::filterKey(model::TextCharset::Dtmf, *typed);
    // A key the DTMF filter drops yields no value; both that case and Backspace leave the editor
    // empty.
    const bool character = passed && *passed != editor::kBackspace;
    callEditor_->setText(character ? QString(QChar(*passed)) : QString());
    callEditor_->show();
    callEditor_->setFocus(Qt::OtherFocusReason);
    // The cursor goes after the typed character, so the next key adds to it.
    callEditor_->setCursorPosition(callEditor_->text().size());
    // The key's release lands in the editor and writes the entry; writing it now as well
    // keeps the entry right should the release go astray.
    writeEditorIntoEntry();
}

bool CallList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == callEditor_ && event->type() == QEvent::KeyRelease) {
        // The editor's text already holds the key from its press, so the release is when the entry
        // is written.
        writeEditorIntoEntry();
    }
    // Passing the event on lets the editor still receive its key releases.
    return QTableWidget::eventFilter(watched, event);
}

}  // namespace hm3300::app
