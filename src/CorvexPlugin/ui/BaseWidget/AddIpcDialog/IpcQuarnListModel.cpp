/*
 * Holds discovered devices in the same table layout as IpcDeviceListModel by passing itself to
 * that class's static functions. Rows are built without a login, so the records it returns carry
 * none and the page must supply it.
 */
#include "ui/BaseWidget/AddIpcDialog/IpcQuarnListModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.h"

namespace CorvexPlugin {

IpcQuarnListModel::IpcQuarnListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    IpcDeviceListModel::initHeader(this);
}

void IpcQuarnListModel::setDeviceList(const QVector<DeviceInfo> &devices)
{
    removeRows(0, rowCount());
    for (const DeviceInfo &device : devices)
        appendRow(IpcDeviceListModel::buildRow(device, false));
}

DeviceInfo IpcQuarnListModel::deviceAt(int row) const
{
    return IpcDeviceListModel::deviceAt(this, row);
}

QList<int> IpcQuarnListModel::checkedRows() const
{
    return IpcDeviceListModel::checkedRows(this);
}

} // namespace CorvexPlugin
