/*
 * Carries out cut, copy, paste, insert and delete on whole rows of the channel table. Each command
 * begins by committing a pending edit with `editing_.commit()` and hiding the grid's overlay
 * editors, and returns early when the commit fails. The commands that change the table end with
 * `editing_.finished()`; copy leaves the table alone and finishes no step. The target rows are the
 * selection, or the current line when nothing is selected.
 */
#include "app/channels/row_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/channels/channel_editing.h"
#include "app/channels/channel_grid.h"
#include "app/dialogs/confirm_dialog.h"
#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/channel_rows.h"
#include "model/text_ids.h"
#include "words/channel_clipboard.h"

namespace hm3300::app {

RowCommands::RowCommands(ChannelEditing& editing, ChannelGrid& grid, ConfirmDialog& confirm,
                         QObject* parent)
    : QObject(parent), editing_(editing), grid_(grid), confirm_(confirm) {}

std::vector<int> RowCommands::targetRows() const {
    std::vector<int> rows = grid_.selectedRows();
    if (rows.empty()) {
        rows.push_back(editing_.state().currentLine);
    }
    return rows;
}

bool RowCommands::begin() {
    const bool committed = editing_.commit();
    grid_.hideOverlayEditors();
    return committed;
}

void RowCommands::finish() {
    editing_.finished();
}

void RowCommands::copyToClipboard(const std::vector<int>& rows) {
    const Document& document = editing_.document();
    const std::vector<model::Channel> copied = editor::copyRows(document.codeplug().channels, rows);
    // `QClipboard` takes ownership of the mime data. The private format carries every field; the
    // plain text carries the visible columns for other programs.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kChannelsMimeType),
                  QByteArray::fromStdString(words::channelsText(copied, document.words())));
    data->setText(QString::fromStdString(words::visibleColumnsText(copied, document.words())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void RowCommands::cut() {
    if (!begin()) {
        return;
    }
    const std::vector<int> rows = targetRows();
    copyToClipboard(rows);
    editor::emptyRows(editing_.document().codeplug().channels, rows);
    finish();
}

void RowCommands::copy() {
    if (begin()) {
        copyToClipboard(targetRows());
    }
}

void RowCommands::paste() {
    if (!begin()) {
        return;
    }
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kChannelsMimeType);
    // `pasted` is empty when the clipboard has no data, lacks the channel format, or fails to
    // parse. All three cases end in the same warning.
    const auto pasted = data != nullptr && data->hasFormat(type)
                            ? words::parseChannelsText(data->data(type).toStdString(),
                                                       editing_.document().vocabulary())
                            : std::nullopt;
    if (!pasted) {
        confirm_.showWarning(model::TextId::NothingToPaste, {});
        return;
    }
    Document& document = editing_.document();
    const int first = editing_.state().currentLine;
    // `pasteRows` returns how many rows it wrote from `first` onward, and exactly those rows are
    // selected.
    const int count = editor::pasteRows(document.codeplug().channels, first, *pasted);
    finish();
    grid_.selectRows(first, count);
}

void RowCommands::insertRow() {
    if (!begin()) {
        return;
    }
    Document& document = editing_.document();
    model::ChannelTable& channels = document.codeplug().channels;
    // The operator is asked only when the insert would push a channel off the table; declining
    // changes nothing more.
    if (editor::insertDropsChannel(channels) &&
        !confirm_.showMessage(captionText(document.pack(), model::TextId::ConfirmTitle),
                              packText(document.pack(), model::TextId::InsertDropsChannel),
                              editor::PendingCommand::MessageOnly)) {
        return;
    }
    editor::insertEmptyRow(channels, editing_.state().currentLine);
    // Rows shift under an insert or a delete, so the old selection would point at other channels
    // and is cleared.
    grid_.clearRowSelection();
    finish();
}

void RowCommands::deleteRows() {
    if (!begin()) {
        return;
    }
    editor::deleteRows(editing_.document().codeplug().channels, targetRows());
    grid_.clearRowSelection();
    finish();
}

}  // namespace hm3300::app
