/*
 * Decides which source rows a device table shows, with one of several tests chosen by the
 * inherited filter key column. Each setter stores its criterion, moves the key column and
 * refilters; filterAcceptsRow() then switches on that column, so the last setter called wins and
 * criteria are not combined.
 */
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"

#include "kalui/ItemDataRole.h"

namespace CorvexPlugin {

namespace {
// Where a device table keeps a row's class number, in its class column.
constexpr int kDeviceClassRole = 3283;
} // namespace

DeviceFilterProxyModel::DeviceFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    // An edited source row keeps its place until the table is sorted again.
    setDynamicSortFilter(false);
}

void DeviceFilterProxyModel::setSearchText(const QString &text)
{
    m_searchText = text;
    // The matcher must be ready before the key column changes, because setFilterKeyColumn()
    // already refilters.
    m_searchMatcher = QStringMatcher(text, Qt::CaseInsensitive);
    setFilterKeyColumn(SearchMode);
    setFilterRole(Qt::DisplayRole);
    invalidateFilter();
}

void DeviceFilterProxyModel::setValueList(const QVector<QString> &values, int column)
{
    m_values = QStringList(values.cbegin(), values.cend());
    setFilterKeyColumn(column);
    setFilterRole(Qt::DisplayRole);
    invalidateFilter();
}

void DeviceFilterProxyModel::setDeviceModelFilter(const QVector<QString> &models)
{
    // The 3 serves twice: it selects the branch in filterAcceptsRow() and is the source column
    // read there.
    setValueList(models, ModelListMode);
}

void DeviceFilterProxyModel::setDeviceTypeFilter(const QVector<int> &classes)
{
    m_classes = classes;
    setFilterKeyColumn(TypeListMode);
    invalidateFilter();
}

bool DeviceFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    switch (filterKeyColumn()) {
    case SearchMode: {
        if (m_searchText.isEmpty())
            return true;
        const int columns = source->columnCount();
        for (int column = 0; column < columns; ++column) {
            const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
            if (m_searchMatcher.indexIn(text) >= 0)
                return true;
        }
        return false;
    }
    case TypeListMode:
        // An empty list means no restriction, not "accept nothing".
        return m_classes.isEmpty()
            || m_classes.contains(source->index(sourceRow, TypeListMode, sourceParent).data(kDeviceClassRole).toInt());
    case ModelListMode:
        return m_values.isEmpty()
            || m_values.contains(source->index(sourceRow, filterKeyColumn(), sourceParent).data().toString());
    default: {
        // Also reached before any setter has run, since Qt's default key column is 0.
        const QVariant marker = source->index(sourceRow, 0, sourceParent).data(kalui::NoneHitRole);
        return !marker.isValid() || marker.toString().isEmpty();
    }
    }
}

} // namespace CorvexPlugin
