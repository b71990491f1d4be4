// Results of the runs: row states, error rows and the database kept in step.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceFacts.h"
#include "Common/Device/DeviceResult.h"
#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

QString CorvexWidget::rowKey(const QString &ip, int port)
{
    return ip + QLatin1Char(':') + QString::number(port);
}

void CorvexWidget::setRowState(int row, int state)
{
    m_model->setData(m_model->index(row, DeviceListModel::DeviceStatusColumn), state, DeviceListModel::StatusCodeRole);
}

void CorvexWidget::setStepFlag(int row, bool ok)
{
    m_model->setData(m_model->index(row, DeviceListModel::DeviceStatusColumn), ok, DeviceListModel::CopyRunRole);
}

void CorvexWidget::onDeviceAdded(const DeviceInfo &deviceInfo, int error)
{
    if (error != 0) {
        if (m_refreshing) {
            DeviceInfo offline = deviceInfo;
            offline.online = false;
            m_model->updateDevice(offline);
        }
        onShowError(deviceInfo.ip, deviceInfo.port, KindLoginFailed, ItemWholeDevice, 1, error);
        return;
    }
    // The login just succeeded: the row shows the device on line (the task's record does not say so).
    DeviceInfo online = deviceInfo;
    online.online = true;
    m_addedDevices.append(online);
    storeAddedDevice(online);
}

void CorvexWidget::storeAddedDevice(const DeviceInfo &device)
{
    DatabaseHandler *database = DatabaseHandler::instance();
    if (m_adding && !database->isDeviceExist(device.ip, device.port)) {
        // Shown only once stored: the database chooses the new identifier.
        DeviceInfo stored = device;
        stored.id = 0;
        int newId = -1;
        if (!database->insertDevice(stored, &newId)) {
            reportStoreFailure(device);
            return;
        }
        stored.id = newId;
        m_model->addDevice(stored);
        return;
    }
    m_model->updateDevice(device);
    if (!database->updateDevice(device))
        reportStoreFailure(device);
}

void CorvexWidget::reportStoreFailure(const DeviceInfo &device)
{
    ShareTools::debugMessage(QStringLiteral("CorvexWidget: device %1:%2 not stored: %3")
                                 .arg(device.ip)
                                 .arg(device.port)
                                 .arg(DatabaseHandler::instance()->lastError()));
    onShowError(device.ip, device.port, KindLoginFailed, ItemWholeDevice, WholeDeviceChannel, CodeDatabaseFailed);
}

void CorvexWidget::onAddDevice_OSD(const DeviceInfo &info)
{
    const bool adding = m_adding;
    m_adding = true;
    storeAddedDevice(withRowFacts(info));
    m_tableView->UpdatePage();
    m_adding = adding;
}

// The record of a template run starts from the template's address and credentials and carries only what the
// run read back: the row keeps its class, ports and the rest, and any read that failed leaves the row's value.
DeviceInfo CorvexWidget::withRowFacts(const DeviceInfo &reread) const
{
    const int row = findDeviceRow(reread.ip, reread.port);
    if (row == -1)
        return reread;
    DeviceInfo merged = m_model->deviceInfoAt(row);
    if (!reread.userName.isEmpty())
        merged.userName = reread.userName;
    if (!reread.password.isEmpty())
        merged.password = reread.password;
    DeviceFacts::takeIdentity(merged, reread);
    merged.online = reread.online;
    merged.offlineAdd = reread.offlineAdd;
    // No upgrade check was made: the row's upgrade column stays as it is.
    merged.onlineUpgradeState = -1;
    return merged;
}

void CorvexWidget::onShowError(QString ip, int port, int kind, int item, int channel, int code)
{
    emit signalShowError({ip, port, kind, item, channel, code, QString(), QString()});
}

void CorvexWidget::onChannelControlResult(const ResultRow &result)
{
    const int row = findDeviceRow(result.ip, result.port);
    if (result.code != 0)
        emit signalShowError(result);
    if (row == -1)
        return;
    // A device that failed once in this run stays failed, whatever it reports after.
    const QString key = rowKey(result.ip, result.port);
    if (result.code != 0)
        m_failedInRun.insert(key);
    setRowState(row, m_failedInRun.contains(key) ? StateFailed : StateSucceeded);
}

void CorvexWidget::onTemplateConfigResult(QString ip, int port, int kind, int item, int channel, int percent, int code)
{
    const int row = findDeviceRow(ip, port);
    if (row == -1)
        return;
    if (code != 0) {
        if (kind == KindLoginFailed) {
            setRowState(row, StateFailed);
        } else {
            setStepFlag(row, false);
            setRowState(row, percent);
        }
        onShowError(ip, port, kind, item, channel, code);
    }
    if (percent == 100) {
        const bool ok =
            m_model->index(row, DeviceListModel::DeviceStatusColumn).data(DeviceListModel::CopyRunRole).toBool();
        setRowState(row, ok ? StateSucceeded : StateFailed);
    }
}

void CorvexWidget::onDeviceCancelled(const QString &ip, int port)
{
    const int row = findDeviceRow(ip, port);
    if (row != -1)
        setRowState(row, StateCancelled);
}

} // namespace CorvexPlugin
