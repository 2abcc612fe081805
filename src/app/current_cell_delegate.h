#pragma once
// How the channel grid marks its current cell, in every column: a frame in the highlight
// colour, two pixels wide while the grid or one of its editors has the keyboard, one pixel
// in the frame colour otherwise, so that the cell the keys act on is always in view. The
// style's own focus mark is left out: it is a dotted line that some skins hide.

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace hm3300::app {

class CurrentCellDelegate : public QStyledItemDelegate {
public:
    explicit CurrentCellDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    QAbstractItemView* view_;
};

}  // namespace hm3300::app
