/*
 * Turns the upgrade run's questions and orders into reads and writes on the page's device model
 * and view. It keeps no row state of its own: status code, cancel button and upload marker are
 * stored as item roles of one status cell per row, so the run reads back what it set and the view
 * draws from the same place. The one-key devices are fetched through the callback at each call, so
 * the list is as current as its owner's.
 */
#include "ui/MainWidget/CorvexWidget/PageUpgradeRows.h"

#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/ItemDataRole.h"
#include "kalui/TableView.h"

#include <QCoreApplication>
#include <QPixmap>

namespace CorvexPlugin {

namespace {

// What the row delegate shows as an application upload.
constexpr int kAppUploadMarker = -50;
const char *const kCancelIcon = ":/CorvexFunc/Image/Corvex/ic_labelClose.png";

QModelIndex statusCell(const DeviceListModel *model, int row)
{
    return model->index(row, DeviceListModel::ConfigStatusColumn);
}

} // namespace

PageUpgradeRows::PageUpgradeRows(CorvexWidget &page, DeviceList oneKeyDevices, RowAction removeOneKeyDevice)
    : m_page(page)
    , m_oneKeyDevices(std::move(oneKeyDevices))
    , m_removeOneKeyDevice(std::move(removeOneKeyDevice))
{
}

int PageUpgradeRows::rowCount() const
{
    return m_page.deviceModel()->rowCount();
}

DeviceInfo PageUpgradeRows::deviceAt(int row) const
{
    return m_page.deviceModel()->deviceInfoAt(row);
}

bool PageUpgradeRows::isChecked(int row) const
{
    return m_page.deviceModel()->isChecked(row);
}

void PageUpgradeRows::uncheck(int row)
{
    DeviceListModel *model = m_page.deviceModel();
    model->setData(model->index(row, DeviceListModel::CheckColumn), Qt::Unchecked, Qt::CheckStateRole);
}

// Only the value 1 in the offline role means offline. A cell without a value reads as 0 and so
// counts as online.
bool PageUpgradeRows::isOnline(int row) const
{
    const DeviceListModel *model = m_page.deviceModel();
    return model->index(row, DeviceListModel::SerialColumn).data(DeviceListModel::OfflineRole).toInt() != 1;
}

QString PageUpgradeRows::firmwareCode(int row) const
{
    return statusCell(m_page.deviceModel(), row).data(DeviceListModel::FirmwareCodeRole).toString();
}

int PageUpgradeRows::firstRowOf(const QString &ip, int port) const
{
    return m_page.deviceModel()->firstRowOf(ip, port);
}

int PageUpgradeRows::upgradeStatus(int row) const
{
    return statusCell(m_page.deviceModel(), row).data(DeviceListModel::StatusCodeRole).toInt();
}

void PageUpgradeRows::setUpgradeStatus(int row, int status)
{
    DeviceListModel *model = m_page.deviceModel();
    model->setData(statusCell(model, row), status, DeviceListModel::StatusCodeRole);
}

// The marker and the status code sit in different roles of the same cell, so neither overwrites
// the other; 0 takes the marker away.
void PageUpgradeRows::setAppUpload(int row, bool upload)
{
    DeviceListModel *model = m_page.deviceModel();
    model->setData(statusCell(model, row), upload ? kAppUploadMarker : 0, DeviceListModel::AppUploadRole);
}

void PageUpgradeRows::showCancelButton(int row)
{
    DeviceListModel *model = m_page.deviceModel();
    const QModelIndex cell = statusCell(model, row);
    model->setData(cell, QPixmap(QLatin1String(kCancelIcon)), kalui::PixmapButtonRole1);
    model->setData(cell, QCoreApplication::translate("CorvexPlugin::CorvexWidget", "cancel upgrading"),
                   kalui::PixmapTextRole1);
}

// An empty value in the picture role takes the button away; the text role keeps its value until
// showCancelButton writes it again.
void PageUpgradeRows::clearCancelButton(int row)
{
    DeviceListModel *model = m_page.deviceModel();
    model->setData(statusCell(model, row), QVariant(), kalui::PixmapButtonRole1);
}

// Ticks, the header's tick box and sorting are locked together: the run addresses its devices by
// row number, and a sort or a changed tick in between would make its reports miss their rows.
void PageUpgradeRows::lockRows(bool locked)
{
    DeviceListModel *model = m_page.deviceModel();
    for (int row = 0; row < model->rowCount(); ++row)
        model->setCheckEnabled(row, !locked);
    model->setHeaderData(DeviceListModel::CheckColumn, Qt::Horizontal, !locked, kalui::HeaderCheckBoxRole);
    m_page.tableView()->SetSortingEnabled(!locked, 0);
}

void PageUpgradeRows::repaint()
{
    m_page.tableView()->GetTableView()->viewport()->update();
}

void PageUpgradeRows::setToolBarVisible(bool visible)
{
    m_page.setToolBarVisible(visible);
}

bool PageUpgradeRows::checkForNewFirmware()
{
    return m_page.checkUpgrade();
}

QVector<DeviceInfo> PageUpgradeRows::oneKeyDevices() const
{
    return m_oneKeyDevices();
}

void PageUpgradeRows::removeOneKeyDevice(int row)
{
    m_removeOneKeyDevice(row);
}

} // namespace CorvexPlugin
