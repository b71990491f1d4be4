#pragma once

// The user's hand on a table header: the right edge of a section dragged with the mouse until the section is as
// wide as asked. Header only: for tests that link Qt Widgets.
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace HeaderDrag {

inline void sectionEdge(QHeaderView *header, int section, int width)
{
    QWidget *area = header->viewport();
    const int y = header->height() / 2;
    const auto send = [area, y](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(x, y), QPointF(area->mapToGlobal(QPoint(x, y))), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    };
    const int edge = header->sectionViewportPosition(section) + header->sectionSize(section) - 1;
    const int target = edge + width - header->sectionSize(section);
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, (edge + target) / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, target, Qt::LeftButton, Qt::NoButton);
}

} // namespace HeaderDrag
