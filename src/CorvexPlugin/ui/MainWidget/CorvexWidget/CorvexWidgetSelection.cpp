// Ticked rows, the tool-bar state they give, search, sorting, the type and model filters and the row helpers.
// Ticks and row reads always go to the table model, so rows hidden by the search or a filter still count.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/Common/DeviceList/DeviceRowInfo.h"
#include "ui/Common/DeviceList/TicksOutOfSight.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/TableView.h"

#include <QItemSelectionModel>

namespace CorvexPlugin {

namespace {

// Stands for "no ticked row seen yet" while the models are compared, so it must not equal a model
// name.
const char *const kNoModel = "NOT A VALID DEVICE";

bool isChecked(const DeviceListModel *model, int row)
{
    return model->isChecked(row);
}

} // namespace

// Copies the records of the ticked rows in table-model order, whatever order the view is sorted
// in.
QVector<DeviceInfo> CorvexWidget::getCheckedDevices() const
{
    QVector<DeviceInfo> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isChecked(m_model, row))
            devices.append(m_model->deviceInfoAt(row));
    }
    return devices;
}

int CorvexWidget::checkedCount() const
{
    int count = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        count += isChecked(m_model, row) ? 1 : 0;
    return count;
}

int CorvexWidget::hiddenCheckedCount() const
{
    QVector<QModelIndex> ticked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isChecked(m_model, row))
            continue;
        // The reverse way of sourceRowOf: filter proxy, search proxy, then the page shown. Each
        // ticked row adds one entry, even when a step finds no place for it and the index is
        // invalid, so the list is as long as checkedCount.
        const QModelIndex filtered = m_filterProxy->mapFromSource(m_model->index(row, DeviceListModel::CheckColumn));
        ticked.append(m_tableView->mapFromModel(m_searchProxy->mapFromSource(filtered)));
    }
    // Rows of the page scrolled out of the table's area are as unseen as those on other pages.
    return TicksOutOfSight::count(m_tableView->GetTableView(), ticked);
}

bool CorvexWidget::confirmTickedDevices()
{
    // Both numbers are counted at the time of the question, so they fit the ticks as they stand
    // then.
    return TicksOutOfSight::confirm(checkedCount(), hiddenCheckedCount(), this);
}

// Pairs each ticked record with its table-model row. The row numbers hold only until rows are
// added or removed.
QVector<DeviceRowInfo> CorvexWidget::getCheckedDeviceRows() const
{
    QVector<DeviceRowInfo> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isChecked(m_model, row))
            rows.append({row, m_model->deviceInfoAt(row)});
    }
    return rows;
}

QVector<DeviceInfo> CorvexWidget::getCameraCandidates() const
{
    QVector<DeviceInfo> cameras;
    // Goes from the last row to the first and does not look at the ticks. With a camera in row 0,
    // a recorder of type 2 in row 1 and a camera in row 2, the result is row 2, then row 0.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const DeviceInfo device = m_model->deviceInfoAt(row);
        if (device.recorderType != 2)
            cameras.append(device);
    }
    return cameras;
}

void CorvexWidget::onItemCheckChanged(const QModelIndex &, int)
{
    // While the model's signals are blocked nothing is counted, so whoever ticks rows under a
    // block has to call this once after lifting it.
    if (m_model->signalsBlocked())
        return;
    QVector<DeviceCategory> categories;
    int checked = 0;
    bool sameModel = true;
    bool allRecorders = true;
    QString currentModel = QLatin1String(kNoModel);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isChecked(m_model, row))
            continue;
        // Upper case makes two spellings of one model that differ only in case count as the same.
        const QString model = m_model->index(row, DeviceListModel::ModelColumn).data().toString().toUpper();
        // The first ticked row sets the model and later rows are compared with it. For A, B, A the
        // second row clears sameModel and nothing sets it again, so the result is false; one
        // ticked row always gives true.
        if (model != currentModel && currentModel != QLatin1String(kNoModel))
            sameModel = false;
        else
            currentModel = model;
        if (m_model->index(row, DeviceListModel::ChannelColumn).data(DeviceListModel::RecorderTypeRole).toInt() != 2)
            allRecorders = false;
        ++checked;
        const auto category = DeviceCategory(
            m_model->index(row, DeviceListModel::TypeColumn).data(DeviceListModel::DeviceClassRole).toInt());
        // Each category is listed once, in the order it is first met, however many rows share it.
        if (!categories.contains(category))
            categories.append(category);
    }
    // With no row ticked allRecorders and sameModel are both still true; the count of 0 in the
    // next call is what tells the tool bar that nothing is ticked.
    m_toolBar->setAddIpcEnabled(allRecorders);
    m_toolBar->setSelectedRows(checked, categories);
    m_sameModel = sameModel;
}

// The state passed in is not used: the ticks are counted again from the model, and the table is
// then repainted to show them.
void CorvexWidget::onItemCheckChanged(Qt::CheckState)
{
    onItemCheckChanged(QModelIndex(), -1);
    m_tableView->update();
}

void CorvexWidget::setAllChecks(Qt::CheckState state)
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setData(m_model->index(row, DeviceListModel::CheckColumn), state, Qt::CheckStateRole);
}

void CorvexWidget::onSearchTextChanged(const QString &text)
{
    m_searchProxy->setSearchText(text);
    // Ticks on rows hidden by the new text would still count for a run, so a changed search starts
    // with none.
    setAllChecks(Qt::Unchecked);
    m_tableView->UpdatePage();
    QAbstractItemView *view = m_tableView->GetTableView();
    QAbstractItemModel *shown = view->model();
    // Checked because a search may leave no row, and then there is no first index to select. The
    // range covers all columns of row 0, and without a Clear flag it is added to what is already
    // selected.
    if (shown && shown->rowCount() > 0)
        view->selectionModel()->select(QItemSelection(shown->index(0, 0), shown->index(0, shown->columnCount() - 1)),
                                       QItemSelectionModel::Select | QItemSelectionModel::Current);
}

void CorvexWidget::onSortTable(int section)
{
    int column = section;
    // The tick column is sorted by the identifier column instead, and on this way the sort role
    // stays as it was last set.
    if (section == DeviceListModel::CheckColumn)
        column = DeviceListModel::IdColumn;
    else
        m_searchProxy->setSortRole(DeviceListModel::SortKeyRole);
    kalui::TableView *view = m_tableView->GetTableView();
    // The direction is taken from the header's indicator, so it must already show the wanted order
    // when this is called.
    view->sortByColumn(column, view->horizontalHeader()->sortIndicatorOrder());
}

void CorvexWidget::setFilterIcon(int section, bool active)
{
    m_model->setHeaderData(
        section, Qt::Horizontal,
        QString::fromLatin1(active ? DeviceListModel::kFilterActiveIcon : DeviceListModel::kFilterNormalIcon),
        kalui::HeaderButtonImageRole);
    // A filter coming on may hide ticked rows, so their ticks and the one in the header are
    // cleared. Switching the icon back to normal leaves the ticks alone.
    if (active) {
        setAllChecks(Qt::Unchecked);
        m_model->setHeaderData(DeviceListModel::CheckColumn, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    }
}

void CorvexWidget::setDeviceModelFilter(const QVector<QString> &models)
{
    // The filters replace each other: the other section's icon goes back to normal.
    setFilterIcon(DeviceListModel::TypeColumn, false);
    // An empty list means no filter and shows the normal icon. The ticks are cleared here, before
    // the proxy hides any row.
    setFilterIcon(DeviceListModel::ModelColumn, !models.isEmpty());
    m_filterProxy->setDeviceModelFilter(models);
    m_tableView->UpdatePage();
}

void CorvexWidget::setDeviceTypeFilter(const QVector<int> &classes)
{
    // The mirror of setDeviceModelFilter: the model column's icon is reset first, then the type
    // column's follows the list.
    setFilterIcon(DeviceListModel::ModelColumn, false);
    setFilterIcon(DeviceListModel::TypeColumn, !classes.isEmpty());
    m_filterProxy->setDeviceTypeFilter(classes);
    m_tableView->UpdatePage();
}

int CorvexWidget::findDeviceRow(const QString &ip, int port) const
{
    return m_tableStore->findRow(ip, port);
}

bool CorvexWidget::isDeviceInDatabase(const QString &ip, int port) const
{
    return m_tableStore->isStored(ip, port);
}

// Prepares the ticked rows for a new run; the other rows keep the state they show.
void CorvexWidget::resetCheckedRowStates()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!isChecked(m_model, row))
            continue;
        // The flag starts as true and a failed step clears it. onTemplateConfigResult reads it at
        // 100 percent, so without this reset a failure of the last run would make the next one end
        // as failed too.
        setStepFlag(row, true);
        setRowState(row, StateIdle);
    }
}

} // namespace CorvexPlugin
