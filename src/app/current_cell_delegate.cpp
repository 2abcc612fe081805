/*
 * Marks the view's current cell with its own frame in place of the style's focus frame.
 * `initStyleOption` clears `State_HasFocus` so the style draws none. `paint` draws a 2-pixel
 * highlight frame while the view or a widget inside it has the keyboard, and a 1-pixel dark frame
 * otherwise.
 */
#include "app/current_cell_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>

namespace hm3300::app {

CurrentCellDelegate::CurrentCellDelegate(QAbstractItemView* view)
    : QStyledItemDelegate(view), view_(view) {}

void CurrentCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                          const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
}

void CurrentCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (index != view_->currentIndex()) {
        return;
    }
    const QWidget* focus = QApplication::focusWidget();
    // With no focused widget both tests are false, and the thin frame is drawn.
    const bool keys = focus == view_ || view_->isAncestorOf(focus);
    const int width = keys ? 2 : 1;
    painter->save();
    painter->setPen(QPen(option.palette.color(keys ? QPalette::Highlight : QPalette::Dark), width));
    painter->setBrush(Qt::NoBrush);
    // Inside the cell, so the neighbours' paint never covers it.
    painter->drawRect(
        QRectF(option.rect).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    painter->restore();
}

}  // namespace hm3300::app
