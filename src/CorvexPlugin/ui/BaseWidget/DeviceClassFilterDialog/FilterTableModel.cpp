/*
 * Clears the table, has the builder make the rows as a background job, and inserts the result when
 * it is delivered.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterTableModel.h"

#include "kalui/TreeViewItem.h"

namespace CorvexPlugin {

FilterTableModel::FilterTableModel(QObject *parent)
    : kalui::TreeViewModel(parent)
    , m_build([](RowList &rows) { qDeleteAll(rows); }) // rows nobody will insert
{
}

FilterTableModel::~FilterTableModel() = default;

kalui::TreeViewItem *FilterTableModel::newItem()
{
    return new kalui::TreeViewItem;
}

void FilterTableModel::startRowBuild(RowBuilder builder)
{
    // Old rows go at once, so the table stays empty until the build ends.
    Clear();
    m_build.start(
        this, [builder = std::move(builder)](const JobCancel &) { return builder(); },
        [this](const RowList &rows) { onRowsBuilt(rows); });
}

void FilterTableModel::onRowsBuilt(const RowList &rows)
{
    // An empty result inserts nothing but is still announced below.
    if (!rows.isEmpty())
        insertRows(0, rows);
    emit signalRowsBuilt();
}

} // namespace CorvexPlugin
