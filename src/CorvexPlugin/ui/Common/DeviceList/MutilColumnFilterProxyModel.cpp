/*
 * Tests each source row against one stored expression, column by column, stopping at the first
 * match.
 */
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"

namespace CorvexPlugin {

MutilColumnFilterProxyModel::MutilColumnFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void MutilColumnFilterProxyModel::setFilterExpression(const QRegExp &expression)
{
    // Rows already filtered stay as they are until the filter is invalidated.
    m_filterExpression = expression;
}

bool MutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty expression switches the filter off.
    if (m_filterExpression.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    const int columns = source->columnCount();
    for (int column = 0; column < columns; ++column) {
        const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        // An unanchored expression may match anywhere inside the text.
        if (text.contains(m_filterExpression))
            return true;
    }
    return false;
}

} // namespace CorvexPlugin
