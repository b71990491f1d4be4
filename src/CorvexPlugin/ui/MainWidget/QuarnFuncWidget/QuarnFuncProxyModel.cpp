#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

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

bool QuarnFuncProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    return sourceParent.isValid() || m_search.isEmpty() || m_source->rowContains(sourceRow, m_search);
}

bool QuarnFuncProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    const int role = sortRole();
    if (sourceLeft.model() != m_source || sourceRight.model() != m_source || isSortLocaleAware())
        return MutilColumnFilterProxyModel::lessThan(sourceLeft, sourceRight);
    // The ID is the row's place.
    if (role == QuarnFuncModel::RowNumberRole && sourceLeft.column() == QuarnFuncModel::IdColumn)
        return sourceLeft.row() < sourceRight.row();
    const QString *left = nullptr;
    const QString *right = nullptr;
    if (!m_source->sortText(sourceLeft.row(), sourceLeft.column(), role, left)
        || !m_source->sortText(sourceRight.row(), sourceRight.column(), role, right))
        return MutilColumnFilterProxyModel::lessThan(sourceLeft, sourceRight);
    // As the base orders data that is not there: after everything else.
    if (!left)
        return false;
    if (!right)
        return true;
    return left->compare(*right, sortCaseSensitivity()) < 0;
}

} // namespace CorvexPlugin
