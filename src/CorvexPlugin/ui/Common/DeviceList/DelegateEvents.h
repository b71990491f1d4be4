#pragma once

#include <QStyleOptionViewItem>

class QAbstractItemView;
class QEvent;

namespace CorvexPlugin {

// Hands a mouse or hover event over a view's viewport to the item delegate of the cell under it (its
// invokable OnMouseEvent or OnHoverEvent, called directly). For a mouse press, release or double click,
// returns the role of the button hit: 356 when none or when the delegate lacks the method. Returns -1
// for every other event. viewOption: the view's item style option.
int forwardToDelegate(QAbstractItemView *view, QEvent *event, const QStyleOptionViewItem &viewOption);

} // namespace CorvexPlugin
