/*
 * Works out where the rows end from their count and a uniform height, then paints on the viewport
 * from there to its bottom.
 */
#include "ui/Common/DeviceList/StripePainter.h"

#include <QAbstractItemView>
#include <QPainter>

namespace CorvexPlugin {

void paintStripesBelowRows(QAbstractItemView *view, int rowHeight, const QColor &even, const QColor &odd)
{
    if (!view->alternatingRowColors() || !view->model())
        return;
    QWidget *viewport = view->viewport();
    const QMargins margins = viewport->contentsMargins();
    const int rows = view->model()->rowCount(QModelIndex());
    // Holds only if each row is rowHeight tall: 3 rows of 35 without margins give 105.
    const int top = rows * rowHeight + margins.top();
    const int height = viewport->height();
    if (top >= height)
        return;
    QPainter painter(viewport);
    painter.setPen(Qt::transparent);
    const int width = viewport->width() - margins.left() - margins.right();
    // In a viewport 200 high these start at 105, 140 and 175; the last is clipped.
    for (int k = 0; top + k * rowHeight < height; ++k) {
        painter.setBrush((rows + k) % 2 == 0 ? even : odd);
        painter.drawRect(margins.left(), top + k * rowHeight, width, rowHeight);
    }
}

} // namespace CorvexPlugin
