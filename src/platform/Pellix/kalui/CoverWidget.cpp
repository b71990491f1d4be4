/*
 * Paints one translucent colour over its parent and follows the parent's size through an event
 * filter. It starts hidden, and the owner shows it when needed.
 */
#include "CoverWidget.h"

#include <QEvent>
#include <QPainter>

namespace kalui {

CoverWidget::CoverWidget(QWidget *parent)
    : Widget(parent)
    , m_color(0, 0, 0, 77)
{
    setObjectName(QStringLiteral("kaluiCoverWidget"));
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    hide();
}

void CoverWidget::setCoverColor(const QColor &color)
{
    m_color = color;
    update();
}

bool CoverWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return Widget::eventFilter(watched, event);
}

void CoverWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}

void CoverWidget::showEvent(QShowEvent *event)
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    // Siblings created after the cover would otherwise lie above it and stay clickable.
    raise();
    Widget::showEvent(event);
}

} // namespace kalui
