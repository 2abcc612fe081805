#pragma once
// The channel grid's view of the document's ChannelTable: 128 rows (channels 1 to 128) and
// 12 columns: the row label "001" ... "128", the ten visible fields in their order, and the
// ">>" column that leads to the single-channel page. It also carries the grid's look:
// centred texts, the silver label column, every third row tinted, the fonts of columns 5
// and 11. Read-only: the grid's overlay editors write the document, and the model follows;
// a frequency being typed shows in its cell before it is committed.
// A screen reader hears each cell by its channel, column and value in the current language:
// "channel 12, receive tone, D023N".

#include <QAbstractTableModel>
#include <QStringList>
#include <string>

#include "editor/edit_state.h"

namespace hm3300::words {
class LanguagePack;
}

namespace hm3300::app {

class Document;

class ChannelGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumnCount = 12;
    static constexpr int kLabelColumn = 0;
    static constexpr int kPowerColumn = 5;
    static constexpr int kMoreColumn = 11;
    static constexpr int kRowHeight = 20;

    // The cell a frequency is typed into shows what is typed (`state`).
    ChannelGridModel(Document& document, const editor::EditState& state, QObject* parent = nullptr);

    // The width in pixels of `column`.
    static int columnWidth(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Headers from texts 25-31, 73, 101 and 102; those of DTMF and PTT ID no pack replaces.
    void applyLanguage(const words::LanguagePack& pack);
    // Cell (column, `row` 1-128) as a screen reader names its field: "channel 12, receive
    // tone".
    QString fieldName(int row, int column) const;
    // Every cell shows the document's channels anew.
    void refresh();
    // Cell (`column`, `row` 1-128) shows its text anew.
    void refreshCell(int row, int column);

private:
    QVariant cellText(int row, int column) const;
    // What cell (`row` 1-128, `column`) shows: "001" ... "128", a field in the current
    // language's words, or ">>".
    std::string shownText(int row, int column) const;
    // "channel 12, receive tone, D023N"; "channel 12" for the label.
    QString spokenCell(int row, int column) const;

    const Document& document_;
    const editor::EditState& state_;
    QStringList headers_;
};

}  // namespace hm3300::app
