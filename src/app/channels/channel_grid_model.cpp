/*
 * Serves the channel table to the grid view as a flat model of kRows rows by kColumnCount columns,
 * read-only as far as Qt is concerned. Each cell's text comes from one of three places: the row
 * label, text typed into the edit state that is still waiting for a commit, or the stored channel
 * field as the document's words render it. Header texts and spoken cell names are built from the
 * current language pack. Channel numbers are 1-based everywhere except in Qt indexes, so the
 * public row arguments and the model rows differ by one. The editing code calls refresh or
 * refreshCell after it changes a channel, because the model emits nothing on its own.
 */
#include "app/channels/channel_grid_model.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <array>

#include "app/document/document.h"
#include "app/language/pack_text.h"
#include "editor/edit_state.h"
#include "model/channel_table.h"
#include "model/message.h"
#include "model/text_ids.h"
#include "words/channel_words.h"
#include "words/language_pack.h"

namespace hm3300::app {

namespace {

// A header text id and the column's form width, which columnWidth hands out as the least width of
// that column.
struct GridColumn {
    int headerId;
    int width;
};

// The array position is the column number, so the entries follow the grid's column order from the
// label column to ">>".
constexpr std::array<GridColumn, ChannelGridModel::kColumnCount> kColumns{{
    {25, 30},
    {26, 72},
    {27, 73},
    {28, 72},
    {29, 73},
    {30, 60},
    {73, 60},
    {31, 60},
    {model::TextId::DtmfCaption, 60},
    {model::TextId::PttIdCaption, 60},
    {101, 60},
    {102, 60},
}};

// There is no range check, so callers must pass a column from 0 to kColumnCount - 1.
const GridColumn& gridColumn(int column) {
    return kColumns[static_cast<std::size_t>(column)];
}

// Column 1-11 as a screen reader names it: texts 633-643.
model::Message spokenColumn(int column) {
    // Column 1 gives RxFreqName and column 4 gives RxFreqName + 3. The label column never reaches
    // this function, because spokenCell answers for it first.
    return model::Message(model::TextId::RxFreqName + column - 1);
}

const QColor kSilver(192, 192, 192);
const QColor kTintedRow(241, 235, 241);

QFont arial(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

// Channels 1, 4, 7, ..., 127.
bool isTintedRow(int row) {
    return row % 3 == 0;
}

}  // namespace

ChannelGridModel::ChannelGridModel(Document& document, const editor::EditState& state,
                                   QObject* parent)
    : QAbstractTableModel(parent), document_(document), state_(state) {
    // applyLanguage writes the headers by index, so the slots must exist before it runs.
    headers_.resize(kColumnCount);
    // The headers have text before any pack is chosen; a later applyLanguage replaces them.
    applyLanguage(words::LanguagePack::builtin());
}

int ChannelGridModel::columnWidth(int column) {
    return gridColumn(column).width;
}

int ChannelGridModel::rowCount(const QModelIndex& parent) const {
    // The table is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : model::ChannelTable::kRows;
}

int ChannelGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant ChannelGridModel::cellText(int row, int column) const {
    return QString::fromStdString(shownText(row + 1, column));
}

std::string ChannelGridModel::shownText(int row, int column) const {
    if (column == kLabelColumn) {
        return model::ChannelTable::rowLabel(row);
    }
    // Text typed but not yet committed wins over the stored value, so the grid shows exactly what
    // is in the open field.
    if (const std::string* typed = state_.typedInto(column, row)) {
        return *typed;
    }
    if (const auto field = editor::fieldOfColumn(column)) {
        return words::fieldText(document_.codeplug().channels.row(row), *field, document_.words());
    }
    // A column with no channel field, which is the ">>" column.
    return ">>";
}

QVariant ChannelGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return cellText(row, column);
        case Qt::AccessibleTextRole:
            return spokenCell(row + 1, column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        case Qt::BackgroundRole:
            if (column == kLabelColumn) {
                return kSilver;
            }
            // An empty QVariant leaves the view's own background.
            return isTintedRow(row) ? QVariant(kTintedRow) : QVariant();
        case Qt::FontRole:
            if (column == kPowerColumn) {
                return arial(12);
            }
            return column == kMoreColumn ? QVariant(arial(11)) : QVariant();
        case Qt::ForegroundRole:
            if (column == kPowerColumn) {
                return QApplication::palette().color(QPalette::ButtonText);
            }
            return column == kMoreColumn ? QVariant(QColor(Qt::red)) : QVariant();
        default:
            return {};
    }
}

QVariant ChannelGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return headers_[section];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
    }
}

// ItemIsEditable is never set, so Qt never opens a delegate editor; all editing goes through the
// grid's overlay editors.
Qt::ItemFlags ChannelGridModel::flags(const QModelIndex& index) const {
    // Selectable for the row commands; only a label click selects (ChannelGrid).
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ChannelGridModel::applyLanguage(const words::LanguagePack& pack) {
    for (int column = 0; column < kColumnCount; ++column) {
        headers_[column] = packText(pack, gridColumn(column).headerId);
    }
    // Covers every column, so the header view reads all the new texts again.
    emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

QString ChannelGridModel::fieldName(int row, int column) const {
    const words::LanguagePack& pack = document_.pack();
    return messageText(
        {model::TextId::ChannelFieldName, {std::to_string(row), spokenColumn(column)}}, pack);
}

QString ChannelGridModel::spokenCell(int row, int column) const {
    const words::LanguagePack& pack = document_.pack();
    if (column == kLabelColumn) {
        return messageText({model::TextId::ChannelRowName, {std::to_string(row)}}, pack);
    }
    if (column == kMoreColumn) {
        return fieldName(row, column);
    }
    // An empty cell is spoken as the EmptyCell text rather than as nothing.
    const std::string value = shownText(row, column);
    return messageText(
        {model::TextId::ChannelCellName,
         {std::to_string(row), spokenColumn(column),
          value.empty() ? model::Message(model::TextId::EmptyCell) : model::Message(value)}},
        pack);
}

void ChannelGridModel::refresh() {
    // Only DisplayRole changes, because the other roles depend only on a cell's position.
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1), {Qt::DisplayRole});
}

void ChannelGridModel::refreshCell(int row, int column) {
    // row is a channel number, so channel 1 is model row 0.
    const QModelIndex cell = index(row - 1, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

}  // namespace hm3300::app
