/*
 * Draws the style's PE_Widget primitive before the base paint, because a QWidget subclass does not
 * draw its style sheet background by itself.
 */
#include "Widget.h"

#include <QPainter>
#include <QStyleOption>

namespace kalui {

Widget::Widget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

void Widget::paintEvent(QPaintEvent *event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace kalui
