/*
 * Turns device records into table rows and rows back into records. The static functions work on a
 * plain QStandardItemModel so that a second model can share the same columns; the members add the
 * login on top. Reading back relies on buildRow() having filled every cell, since the cells are
 * used without a null test.
 */
#include "ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.h"

#include "Common/Device/DeviceInfo.h"
#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"

namespace CorvexPlugin {

namespace {
constexpr int kSerialKind = 7;

QStandardItem *readOnlyItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

IpcDeviceListModel::IpcDeviceListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader(this);
}

void IpcDeviceListModel::initHeader(QStandardItemModel *model)
{
    // The columns must exist first, because setHeaderData() refuses a section outside the column
    // count. The title list needs one entry per column, or at() runs out of range.
    model->setColumnCount(ColumnCount);
    const QStringList titles = {QString(),  tr("Device Type"),      tr("IP Address"),
                                tr("Port"), tr("Software Version"), tr("Serial No")};
    for (int column = 0; column < ColumnCount; ++column) {
        model->setHeaderData(column, Qt::Horizontal, titles.at(column));
        model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    model->setHeaderData(CheckColumn, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
    model->setHeaderData(CheckColumn, Qt::Horizontal, true, HeaderCheckBoxRole);
}

// The returned items belong to no model until appendRow() takes them over. Their order must match
// the Column enum. Ticks and data are set before that point, so filling the table emits no
// itemChanged.
QList<QStandardItem *> IpcDeviceListModel::buildRow(const DeviceInfo &device, bool withLogin)
{
    auto *check = readOnlyItem(QString());
    check->setCheckable(true);
    check->setCheckState(Qt::Unchecked);

    auto *address = new kalui::IpStandardItem(device.ip);
    address->setEditable(false);
    address->setData(device.ip, Qt::UserRole);
    address->setData(kalui::IPToFullString(device.ip), SortKeyRole);
    // Without a login the two roles stay unset, and reading them yields empty strings.
    if (withLogin) {
        address->setData(device.userName, UserNameRole);
        address->setData(device.password, PasswordRole);
    }

    auto *serial = readOnlyItem(device.serialNo);
    serial->setData(kSerialKind, SerialKindRole);

    return {check,
            readOnlyItem(device.deviceName),
            address,
            readOnlyItem(QString::number(device.port)),
            readOnlyItem(device.software),
            serial};
}

void IpcDeviceListModel::setDeviceList(const QVector<DeviceInfo> &devices)
{
    // removeRows() keeps columns and header, which clear() would discard along with the rows.
    removeRows(0, rowCount());
    for (const DeviceInfo &device : devices)
        appendRow(buildRow(device, true));
}

// Rebuilds the record from the displayed text, so the port goes from number to text and back. Name
// and serial number are shown in the table but not carried into the result.
DeviceInfo IpcDeviceListModel::deviceAt(const QStandardItemModel *model, int row)
{
    DeviceInfo device;
    if (row < 0 || row >= model->rowCount())
        return device;
    device.ip = model->item(row, IpColumn)->text();
    device.port = model->item(row, PortColumn)->text().toInt(nullptr, 10);
    device.software = model->item(row, SoftwareColumn)->text();
    return device;
}

DeviceInfo IpcDeviceListModel::deviceAt(int row) const
{
    DeviceInfo device = deviceAt(this, row);
    // The range is tested again because item() returns null for a row that does not exist, and the
    // static overload reports such a row only through a default record.
    if (row >= 0 && row < rowCount()) {
        const QStandardItem *address = item(row, IpColumn);
        device.userName = address->data(UserNameRole).toString();
        device.password = address->data(PasswordRole).toString();
    }
    return device;
}

// Row numbers come out ascending; an empty list means that nothing is ticked.
QList<int> IpcDeviceListModel::checkedRows(const QStandardItemModel *model)
{
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->item(row, CheckColumn)->checkState() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

QList<int> IpcDeviceListModel::checkedRows() const
{
    return checkedRows(this);
}

} // namespace CorvexPlugin
