/*
 * Paints the repair table's row stripes on below the last row, down to the bottom of the viewport,
 * after the base class has drawn the rows themselves.
 */
#include "ui/BaseWidget/FixUpdateDialog/FixUpdateView.h"

#include <QPainter>

FixUpdateView::FixUpdateView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
}

void FixUpdateView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    if (!alternatingRowColors() || !model())
        return;
    const QMargins margins = viewport()->contentsMargins();
    const int rows = model()->rowCount();
    const int top = rows * RowHeight + margins.top();
    const int height = viewport()->height();
    if (top >= height)
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::transparent);
    const int width = viewport()->width() - margins.left() - margins.right();
    // The stripe number continues from the rows, so the pattern does not break: with 3 rows the
    // filling starts at 3 * 36 = 108 with the grey of an odd row.
    for (int k = 0; top + RowHeight * k < height; ++k) {
        const QColor colour((rows + k) % 2 == 0 ? QStringLiteral("#FFFFFF") : QStringLiteral("#F5F5F5"));
        painter.fillRect(margins.left(), top + RowHeight * k, width, RowHeight, colour);
    }
}
