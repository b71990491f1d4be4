/*
 * Shows one page of the source by filtering on the source row number; page and page size define
 * the window, and refresh() clamps the page and filters again.
 */
#include "PageProxyModel.h"

namespace kalui {

PageProxyModel::PageProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // Rows keep the source's order; the page is a window on it.
    setDynamicSortFilter(false);
}

void PageProxyModel::setPageSize(int rows)
{
    m_pageSize = qMax(1, rows);
    m_page = qMin(m_page, pageCount() - 1);
    refresh();
}

void PageProxyModel::setPage(int page)
{
    m_page = qBound(0, page, pageCount() - 1);
    refresh();
}

int PageProxyModel::pageCount() const
{
    const int rows = sourceModel() ? sourceModel()->rowCount() : 0;
    // Rounds up: 250 rows at 100 a page give (250 + 99) / 100 = 3; an empty source still has one
    // page.
    return qMax(1, (rows + m_pageSize - 1) / m_pageSize);
}

void PageProxyModel::refresh()
{
    m_page = qBound(0, m_page, pageCount() - 1);
    invalidateFilter();
}

void PageProxyModel::sort(int column, Qt::SortOrder order)
{
    if (sourceModel())
        sourceModel()->sort(column, order);
    refresh();
}

bool PageProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Only top-level rows are paged; children follow their parent.
    if (sourceParent.isValid())
        return true;
    // Page 1 at size 100 takes rows 100 to 199.
    return sourceRow >= m_page * m_pageSize && sourceRow < (m_page + 1) * m_pageSize;
}

} // namespace kalui
