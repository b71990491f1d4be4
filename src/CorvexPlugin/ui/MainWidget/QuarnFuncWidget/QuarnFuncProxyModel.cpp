#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

#include "kalui/ItemDataRole.h"

namespace CorvexPlugin {

QuarnFuncProxyModel::QuarnFuncProxyModel(QuarnFuncModel *source, QObject *parent)
    : MutilColumnFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
}

void QuarnFuncProxyModel::setSearchText(const QString &text)
{
    m_search = text;
    // Rows the search lets in or keeps out lie spread over the table: filtered again in place, each run of them
    // would be an insertion or removal of its own, a walk over the whole table each. Built anew in one pass.
    invalidate();
}

QVariant QuarnFuncProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == kalui::HeaderTickedRowsRole && section == QuarnFuncModel::CheckColumn && orientation == Qt::Horizontal)
        return m_search.isEmpty() || m_source->checkedCount() == 0 ? QVariant(m_source->checkedCount()) : QVariant();
    return MutilColumnFilterProxyModel::headerData(section, orientation, role);
}

bool QuarnFuncProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceParent.isValid() || m_search.isEmpty() || m_source->rowContains(sourceRow, m_search);
}

bool QuarnFuncProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    if (sourceLeft.model() != m_source || sourceRight.model() != m_source || isSortLocaleAware())
        return MutilColumnFilterProxyModel::lessThan(sourceLeft, sourceRight);
    const int left = sourceLeft.row();
    const int right = sourceRight.row();
    // The ID is the row's place.
    if (sortRole() == QuarnFuncModel::RowNumberRole && sourceLeft.column() == QuarnFuncModel::IdColumn)
        return left < right;
    int order = 0;
    if (!m_source->compareRows(left, right, sourceLeft.column(), sortRole(), sortCaseSensitivity(), order))
        return MutilColumnFilterProxyModel::lessThan(sourceLeft, sourceRight);
    if (order != 0)
        return order < 0;
    // The base asks the other way round when descending.
    return sortOrder() == Qt::AscendingOrder ? left < right : right < left;
}

} // namespace CorvexPlugin
