/*
 * Lists the counted device names as table rows and reports the ticked ones. A refresh first
 * remembers the ticks by name, then queries the counts, then has the rows built in the background
 * from copies, where the remembered ticks are put back.
 */
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterStatistics.h"

#include "kalui/ItemDataRole.h"
#include "kalui/TreeViewItem.h"

#include <QPixmap>

namespace CorvexPlugin {

DeviceTypeFilterModel::DeviceTypeFilterModel(QObject *parent)
    : FilterTableModel(parent)
{
    initHeader();
}

void DeviceTypeFilterModel::initHeader()
{
    insertColumns(0, 4);
    for (int column = 0; column < 4; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, QString(), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    setHeaderData(1, Qt::Horizontal, tr("Device Type"), Qt::DisplayRole);
    setHeaderData(2, Qt::Horizontal, tr("Amount"), Qt::DisplayRole);
    setHeaderData(3, Qt::Horizontal, tr("Operation"), Qt::DisplayRole);
}

void DeviceTypeFilterModel::saveCheckStates()
{
    // Starting empty drops names that are no longer in the table, so a name that returns after a
    // refresh without it comes back unticked.
    m_checkStates.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const kalui::TreeViewItem *item = itemAt(row);
        m_checkStates.insert(item->data(1, Qt::DisplayRole).toString(), item->checkState(0));
    }
}

void DeviceTypeFilterModel::refreshData()
{
    // Must come before startRowBuild, which clears the rows the ticks are read from.
    saveCheckStates();
    QMap<QString, int> counts;
    FilterStatistics::deviceNameCount(counts);
    const QMap<QString, int> states = m_checkStates;
    // Translated here and handed over, so the static row builder needs nothing from this object.
    const QString caption = tr("Version Detail");
    startRowBuild([counts, states, caption]() { return fillRows(counts, states, caption); });
}

FilterTableModel::RowList DeviceTypeFilterModel::fillRows(const QMap<QString, int> &modelCounts,
                                                          const QMap<QString, int> &checkStates, const QString &caption)
{
    const QBrush text(QColor(0x66, 0x66, 0x66));
    RowList rows;
    for (auto it = modelCounts.cbegin(); it != modelCounts.cend(); ++it) {
        kalui::TreeViewItem *item = newItem();
        // A name without a saved state starts unticked: with just A saved as checked, A and B in
        // the counts give a ticked and an unticked row.
        item->SetCheckBoxState(0, static_cast<Qt::CheckState>(checkStates.value(it.key(), Qt::Unchecked)));
        item->SetData(1, Qt::DisplayRole, it.key());
        item->SetForeground(1, text);
        item->SetData(2, Qt::DisplayRole, it.value());
        item->SetForeground(2, text);
        // An image path rather than a pixmap: pixmaps belong to the GUI thread.
        item->SetData(3, kalui::PixmapButtonRole1, QStringLiteral(":/CorvexTool/Image/Corvex/common_details nor.png"));
        item->SetData(3, kalui::PixmapTextRole1, caption);
        rows << item;
    }
    return rows;
}

void DeviceTypeFilterModel::getSelectedTypes(QVector<QString> &out) const
{
    // Names are appended without emptying the list, and rows hidden by a search count too. With
    // rows A, B, C and A and C ticked, C is added first, then A.
    for (int row = rowCount() - 1; row >= 0; --row) {
        const kalui::TreeViewItem *item = itemAt(row);
        if (item->checkState(0) == Qt::Checked)
            out << item->data(1, Qt::DisplayRole).toString();
    }
}

} // namespace CorvexPlugin
