/*
 * Turns the device counts per class from FilterStatistics into table rows with a check box, the
 * class name and the amount. A refresh saves the present ticks, fetches new counts and passes a
 * row-building function to startRowBuild. The class number, kept in its own item role beside the
 * name, ties a saved tick to its new row.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterStatistics.h"
#include "ui/Common/ErrorList/ErrorMessage.h"

#include "kalui/ItemDataRole.h"
#include "kalui/TreeViewItem.h"

namespace CorvexPlugin {

namespace {
constexpr int kDeviceClassRole = 3283;
}

DeviceClassFilterModel::DeviceClassFilterModel(QObject *parent)
    : FilterTableModel(parent)
{
    initHeader();
}

void DeviceClassFilterModel::initHeader()
{
    insertColumns(0, 4);
    for (int column = 0; column < 4; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    setHeaderData(1, Qt::Horizontal, tr("DeviceType"), Qt::DisplayRole);
    setHeaderData(2, Qt::Horizontal, tr("Amount"), Qt::DisplayRole);
}

// Starts from an empty map, so only classes in the present rows are remembered: one that drops out
// and returns in a later refresh comes back unticked.
void DeviceClassFilterModel::saveCheckStates()
{
    m_checkStates.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const kalui::TreeViewItem *item = itemAt(row);
        m_checkStates.insert(item->data(1, kDeviceClassRole).toInt(), item->checkState(0));
    }
}

void DeviceClassFilterModel::refreshData()
{
    saveCheckStates();
    QMap<int, int> counts;
    FilterStatistics::deviceClassCount(counts);
    // The lambda captures copies and calls a static function, so the build uses this snapshot even
    // if m_checkStates changes before it runs.
    const QMap<int, int> states = m_checkStates;
    startRowBuild([counts, states]() { return fillRows(counts, states); });
}

// Makes one row per class in ascending class number; a class without a saved state starts
// unticked. Counts {3: 12, 7: 1} with only 7 saved as checked give an unticked row of 12 and a
// ticked row of 1.
FilterTableModel::RowList DeviceClassFilterModel::fillRows(const QMap<int, int> &classCounts,
                                                           const QMap<int, int> &checkStates)
{
    const QBrush text(QColor(0x66, 0x66, 0x66));
    RowList rows;
    for (auto it = classCounts.cbegin(); it != classCounts.cend(); ++it) {
        kalui::TreeViewItem *item = newItem();
        item->SetCheckBoxState(0, static_cast<Qt::CheckState>(checkStates.value(it.key(), Qt::Unchecked)));
        item->SetData(1, Qt::DisplayRole, ErrorMessage::getDeviceClassName(it.key()));
        item->SetData(1, kDeviceClassRole, it.key());
        item->SetForeground(1, text);
        item->SetData(2, Qt::DisplayRole, it.value());
        item->SetForeground(2, text);
        rows << item;
    }
    return rows;
}

void DeviceClassFilterModel::getSelectedClasses(QVector<QString> &out) const
{
    for (int row = rowCount() - 1; row >= 0; --row) {
        const kalui::TreeViewItem *item = itemAt(row);
        if (item->checkState(0) == Qt::Checked)
            out << item->data(1, Qt::DisplayRole).toString();
    }
}

QVector<int> DeviceClassFilterModel::selectedClassNumbers() const
{
    QVector<int> numbers;
    // Walks the rows in the same direction as getSelectedClasses, so that entries at the same
    // position in both lists belong to the same class.
    for (int row = rowCount() - 1; row >= 0; --row) {
        const kalui::TreeViewItem *item = itemAt(row);
        if (item->checkState(0) == Qt::Checked)
            numbers << item->data(1, kDeviceClassRole).toInt();
    }
    return numbers;
}

} // namespace CorvexPlugin
