/*
 * Arranges layout items in rows that wrap at the available width. Measuring and placing share
 * doLayout, so the height reported by heightForWidth matches what setGeometry later produces for
 * the same width. The layout owns its items, and spacings come from the constructor, the style or
 * a parent layout.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/QFlowLayout.h"

#include <QWidget>

QFlowLayout::QFlowLayout(int margin, int horizontalSpacing, int verticalSpacing)
    : m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

QFlowLayout::~QFlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void QFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *QFlowLayout::itemAt(int index) const
{
    return (index >= 0 && index < m_items.size()) ? m_items.at(index) : nullptr;
}

QLayoutItem *QFlowLayout::takeAt(int index)
{
    // Ownership passes to the caller. The null for an index out of range is also what ends the
    // destructor's loop.
    return (index >= 0 && index < m_items.size()) ? m_items.takeAt(index) : nullptr;
}

int QFlowLayout::count() const
{
    return m_items.size();
}

QSize QFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize QFlowLayout::minimumSize() const
{
    // Wide enough for the widest item and tall enough for the tallest, not for a whole row; the
    // extra height comes from heightForWidth.
    QSize size(0, 0);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

Qt::Orientations QFlowLayout::expandingDirections() const
{
    return {};
}

void QFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool QFlowLayout::hasHeightForWidth() const
{
    return true;
}

int QFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

int QFlowLayout::horizontalSpacing() const
{
    return m_horizontalSpacing >= 0 ? m_horizontalSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int QFlowLayout::verticalSpacing() const
{
    return m_verticalSpacing >= 0 ? m_verticalSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

// Asks the style when the parent is a widget and takes the parent layout's spacing when nested.
// Without a parent it gives -1, which doLayout resolves per widget.
int QFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    return static_cast<QLayout *>(owner)->spacing();
}

int QFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0, top = 0, right = 0, bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        const QWidget *widget = item->widget();
        int spaceX = horizontalSpacing();
        if (spaceX == -1 && widget)
            spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && widget)
            spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // With no margins, width 100, spacing 10 and items 40 wide, the items start at 0 and 50;
        // the third would end at 140, so it opens a new row. The rowHeight test keeps an item
        // wider than the rect from leaving an empty row before it.
        if (nextX - spaceX > effective.right() && rowHeight > 0) {
            x = effective.x();
            y = y + rowHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            rowHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        rowHeight = qMax(rowHeight, hint.height());
    }
    // The top margin is already in y: margins of 5 and one row of 20 give 5 + 20 + 5 = 30.
    return y + rowHeight - rect.y() + bottom;
}
