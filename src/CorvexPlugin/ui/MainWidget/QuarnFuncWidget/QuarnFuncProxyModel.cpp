#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

#include "kalui/ItemDataRole.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

QuarnFuncProxyModel::QuarnFuncProxyModel(QuarnFuncModel *source, QObject *parent)
    : MutilColumnFilterProxyModel(parent)
    , m_source(source)
{
    // A comparison of texts misses the cache at every step at the page's bound: a sort of the whole table took
    // 150 to 390 ms, while the rows that stay after a removal keep their order anyway. Connected before the base's
    // own handling, so that its sort finds the places; dropped after it.
    CORVEX_CHECK_CONNECT(connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                                 &QuarnFuncProxyModel::onSourceLayoutAboutToBeChanged));
    CORVEX_CHECK_CONNECT(
        connect(source, &QAbstractItemModel::layoutChanged, this, &QuarnFuncProxyModel::onSourceLayoutChanging));
    setSourceModel(source);
    CORVEX_CHECK_CONNECT(
        connect(source, &QAbstractItemModel::layoutChanged, this, &QuarnFuncProxyModel::onSourceLayoutChanged));
}

void QuarnFuncProxyModel::onSourceLayoutAboutToBeChanged()
{
    m_placeInSight.clear();
    if (sortColumn() <= QuarnFuncModel::IdColumn || isSortLocaleAware())
        return;
    m_placeInSight.assign(static_cast<size_t>(m_source->rowCount()), -1);
    for (int place = 0; place < rowCount(); ++place)
        m_placeInSight[static_cast<size_t>(mapToSource(index(place, 0)).row())] = place;
}

void QuarnFuncProxyModel::onSourceLayoutChanging()
{
    const std::vector<int> &before = m_source->placesBeforeLayoutChange();
    if (m_placeInSight.empty() || before.size() != static_cast<size_t>(m_source->rowCount())) {
        m_placeInSight.clear();
        return;
    }
    std::vector<int> now(before.size());
    for (size_t row = 0; row < before.size(); ++row) {
        now[row] = m_placeInSight[static_cast<size_t>(before[row])];
        // A search by ID may now let in a row that was out of sight: it has no place among the others.
        if (now[row] < 0 && filterAcceptsRow(static_cast<int>(row), QModelIndex())) {
            m_placeInSight.clear();
            return;
        }
    }
    m_placeInSight.swap(now);
}

void QuarnFuncProxyModel::onSourceLayoutChanged()
{
    m_placeInSight.clear();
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
    const int role = sortRole();
    if (sourceLeft.model() != m_source || sourceRight.model() != m_source || isSortLocaleAware())
        return MutilColumnFilterProxyModel::lessThan(sourceLeft, sourceRight);
    if (!m_placeInSight.empty()) {
        // The base compares the other way round when descending: either way, the order in sight stays.
        const int left = m_placeInSight[static_cast<size_t>(sourceLeft.row())];
        const int right = m_placeInSight[static_cast<size_t>(sourceRight.row())];
        return sortOrder() == Qt::AscendingOrder ? left < right : left > right;
    }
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
