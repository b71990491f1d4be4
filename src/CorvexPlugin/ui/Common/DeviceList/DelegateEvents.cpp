/*
 * Finds the cell under a mouse or hover event and calls the matching handler of its delegate by
 * name through the meta-object system, so no delegate class has to be known here. Mouse events
 * bring back the role the handler returned, while hover events are passed on without an answer.
 */
#include "ui/Common/DeviceList/DelegateEvents.h"

#include "kalui/ItemDataRole.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QHoverEvent>
#include <QMouseEvent>

namespace CorvexPlugin {

namespace {
bool hasMethod(const QObject *delegate, const char *signature)
{
    // The signature must be in Qt's normalized form, without spaces, const or reference signs, or
    // the lookup returns -1 and the event is not passed on.
    return delegate && delegate->metaObject()->indexOfMethod(signature) >= 0;
}
} // namespace

int forwardToDelegate(QAbstractItemView *view, QEvent *event, const QStyleOptionViewItem &viewOption)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // indexAt() expects viewport coordinates, so the event must come from the viewport and not
        // from the view itself. Off the cells the index is invalid, and the delegate is still
        // called with it.
        const QModelIndex index = view->indexAt(mouse->pos());
        QStyleOptionViewItem option = viewOption;
        // The rectangle goes into a copy, so the caller's option stays unchanged and can serve the
        // next event.
        option.rect = view->visualRect(index);
        kalui::ItemDataRole role = kalui::NoneHitRole;
        QAbstractItemDelegate *delegate = view->itemDelegate(index);
        if (!hasMethod(delegate, "OnMouseEvent(QModelIndex,QStyleOptionViewItem,QAbstractItemView*,QMouseEvent*)"))
            return role;
        // The call has to be direct: the role is needed on return, and the event pointer is valid
        // only while the event is being handled.
        QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::DirectConnection,
                                  Q_RETURN_ARG(kalui::ItemDataRole, role), Q_ARG(QModelIndex, index),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QAbstractItemView *, view),
                                  Q_ARG(QMouseEvent *, mouse));
        return role;
    }
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: {
        auto *hover = static_cast<QHoverEvent *>(event);
        const QModelIndex index = view->indexAt(hover->pos());
        QStyleOptionViewItem option = viewOption;
        option.rect = view->visualRect(index);
        QAbstractItemDelegate *delegate = view->itemDelegate(index);
        if (!hasMethod(delegate, "OnHoverEvent(QModelIndex,QStyleOptionViewItem,QAbstractItemView*,QHoverEvent*)"))
            return -1;
        QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::DirectConnection, Q_ARG(QModelIndex, index),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QAbstractItemView *, view),
                                  Q_ARG(QHoverEvent *, hover));
        // Hover reports -1 whether or not the delegate has the handler, so callers cannot tell the
        // two apart.
        return -1;
    }
    default:
        return -1;
    }
}

} // namespace CorvexPlugin
