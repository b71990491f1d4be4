/*
 * Combines a check-box header with a delegate that paints icon buttons, and leaves it to the
 * delegate to decide which button of a cell the mouse touches. For each mouse event the view finds
 * the cell, fills a style option with its rectangle and passes both on. A release of the left
 * button ends in a signal with the role hit, while moves only update the hover.
 */
#include "TableView.h"

#include "HeaderView.h"
#include "TableDelegate.h"

#include <QHoverEvent>
#include <QMouseEvent>

namespace kalui {

TableView::TableView(QWidget *parent)
    : AbstractItemView(parent)
{
    m_header = new HeaderView(Qt::Horizontal, this);
    setHorizontalHeader(m_header);
    m_header->setStretchLastSection(true);
    m_delegate = new TableDelegate(this);
    setItemDelegate(m_delegate);
    setSortingEnabled(true);
}

void TableView::setModel(QAbstractItemModel *model)
{
    AbstractItemView::setModel(model);
    m_header->setModel(model);
    // Comes last, so that it runs with the new model set in both the view and the header.
    m_header->refreshCheckState();
}

int TableView::hitRole(const QModelIndex &index, QMouseEvent *event)
{
    // A cell drawn by another kind of delegate has no such buttons, so a click there counts as
    // hitting none.
    auto *delegate = qobject_cast<TableDelegate *>(itemDelegate(index));
    if (!delegate)
        return NoneHitRole;
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    return delegate->OnMouseEvent(index, option, this, event);
}

void TableView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    AbstractItemView::mouseReleaseEvent(event);
    if (index.isValid() && event->button() == Qt::LeftButton)
        emit SignalClicked(index, hitRole(index, event));
}

void TableView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    if (auto *delegate = qobject_cast<TableDelegate *>(itemDelegate(index))) {
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(index);
        QHoverEvent hover(QEvent::HoverMove, event->localPos(), event->localPos());
        delegate->OnHoverEvent(index, option, this, &hover);
    }
    AbstractItemView::mouseMoveEvent(event);
}

void TableView::leaveEvent(QEvent *event)
{
    // Outside the view there is no cell and no position to pass, so the delegate has to accept an
    // invalid index together with a null event.
    m_delegate->OnHoverEvent(QModelIndex(), QStyleOptionViewItem(), this, nullptr);
    AbstractItemView::leaveEvent(event);
}

} // namespace kalui
