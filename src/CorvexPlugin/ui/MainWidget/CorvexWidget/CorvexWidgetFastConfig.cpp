// The batch page's part of the one-key run: the devices its import added go on to the after-add steps, and each
// device's end is reported to the window.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/DeviceImporter.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigManager.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/ShareTools.h"
#include "kalui/TableView.h"

namespace CorvexPlugin {

void CorvexWidget::initFastConfig()
{
    m_paraConfigManager = new ParaConfigManager;
    CORVEX_CHECK_CONNECT(connect(m_deviceImporter, &DeviceImporter::signalDevicesAddFinished, this,
                                 &CorvexWidget::onFastConfigAddFinished));
    CORVEX_CHECK_CONNECT(connect(m_paraConfigManager, &ParaConfigManager::signalShowError, this,
                                 &CorvexWidget::signalShowError));
    CORVEX_CHECK_CONNECT(connect(m_paraConfigManager, &ParaConfigManager::signalFastConfigFinished, this,
                                 &CorvexWidget::onFastConfigFinished));
    CORVEX_CHECK_CONNECT(connect(m_paraConfigManager, &ParaConfigManager::signalAllTaskFinished, this,
                                 &CorvexWidget::onInitFastConfigFlag));
}

void CorvexWidget::setFastConfigParam(const FastConfigSettings &settings)
{
    m_fastConfigSettings = settings;
    m_fastConfigFlag = true;
}

void CorvexWidget::onFastConfigAddFinished()
{
    if (!m_fastConfigFlag || !m_adding)
        return;
    const QVector<DeviceInfo> devices = m_addedDevices;
    if (devices.isEmpty()) {
        m_fastConfigFlag = false;
        return;
    }
    if (m_fastConfigSettings.afterAdd.upgrade.enabled) {
        startFastConfigUpgradeStep(devices);
        m_fastConfigFlag = false;
        return;
    }
    if (!m_paraConfigManager->setFastConfigSettings(m_fastConfigSettings)
        || !m_paraConfigManager->addDevice(devices) || !m_paraConfigManager->start()) {
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: the after-add steps could not start"));
        for (const DeviceInfo &device : devices)
            onFastConfigFinished(device.ip, device.port, false);
        m_fastConfigFlag = false;
        return;
    }
    for (const DeviceInfo &device : devices) {
        const int row = findDeviceRow(device.ip, device.port);
        if (row >= 0)
            setRowState(row, StateWaiting);
    }
}

// The run upgrades instead of configuring. A method that upgrades nothing still ends every device, not upgraded,
// so that the run's progress reaches its end.
void CorvexWidget::startFastConfigUpgradeStep(const QVector<DeviceInfo> &devices)
{
    const FastConfigUpgradeSettings &upgrade = m_fastConfigSettings.afterAdd.upgrade;
    const FastConfigRestoreSettings &restore = m_fastConfigSettings.afterAdd.restore;
    if (startFastConfigUpgrade(upgrade.method, upgrade.path, upgrade.maxUpgradeNumber, m_fastConfigSettings.rebootDevice,
                               restore.enabled ? restore.restoreType : 0, upgrade.moduleType, upgrade.moduleNumber,
                               m_fastConfigSettings.deleteDevice))
        return;
    for (const DeviceInfo &device : devices) {
        emit signalShowError(device.ip, device.port, KindUpgradeStep, 0, WholeDeviceChannel, CodeNotSupported);
        onFastConfigFinished(device.ip, device.port, false);
    }
}

void CorvexWidget::onFastConfigFinished(QString ip, int port, bool ok)
{
    const int row = findDeviceRow(ip, port);
    if (row >= 0) {
        setRowState(row, ok ? StateSucceeded : StateFailed);
        if (ok && m_fastConfigSettings.deleteDevice)
            removeFastConfigDevice(row, 6);
    }
    emit signalFastConfigFinished(ip, port, ok);
}

// A device the one-key run has finished with leaves the database, then the table; a row whose device could not be
// deleted stays, so the table never shows less than is stored.
void CorvexWidget::removeFastConfigDevice(int row, int idDigits)
{
    const int id = m_model->index(row, DeviceListModel::IdColumn).data(DeviceListModel::DatabaseIdRole).toInt();
    if (!DatabaseHandler::instance()->deleteDevice(id)) {
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: configured device %1 not deleted: %2")
                                     .arg(id)
                                     .arg(DatabaseHandler::instance()->lastError()));
        return;
    }
    m_model->removeDeviceRow(row);
    m_tableView->GetTableView()->setUpdatesEnabled(true);
    m_model->renumberRows(idDigits);
    onSetDeviceNumber(m_model->rowCount());
}

void CorvexWidget::onInitFastConfigFlag()
{
    m_fastConfigFlag = false;
}

} // namespace CorvexPlugin
