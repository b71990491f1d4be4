/*
 * Reads the version counts of one device name and turns each into a two-column row. The query runs
 * in refreshData itself; just the making of row items is handed to the background.
 */
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionModel.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterStatistics.h"

#include "kalui/TreeViewItem.h"

namespace CorvexPlugin {

DeviceVersionModel::DeviceVersionModel(QObject *parent)
    : FilterTableModel(parent)
{
    initHeader();
}

void DeviceVersionModel::initHeader()
{
    insertColumns(0, 2);
    for (int column = 0; column < 2; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, tr("Version Info"), Qt::DisplayRole);
    setHeaderData(1, Qt::Horizontal, tr("Amount"), Qt::DisplayRole);
}

void DeviceVersionModel::refreshData(const QString &deviceName)
{
    QMap<QString, int> counts;
    FilterStatistics::softwareCount(deviceName, counts);
    // The counts are captured by value, as the local map may be gone when the build runs.
    startRowBuild([counts]() { return fillRows(counts); });
}

FilterTableModel::RowList DeviceVersionModel::fillRows(const QMap<QString, int> &versionCounts)
{
    const QBrush text(QColor(0x66, 0x66, 0x66));
    RowList rows;
    // Rows follow the map's key order, which compares text character by character: V10 comes
    // before V9.
    for (auto it = versionCounts.cbegin(); it != versionCounts.cend(); ++it) {
        kalui::TreeViewItem *item = newItem();
        item->SetData(0, Qt::DisplayRole, it.key());
        item->SetForeground(0, text);
        item->SetData(1, Qt::DisplayRole, it.value());
        item->SetForeground(1, text);
        rows << item;
    }
    return rows;
}

} // namespace CorvexPlugin
