/*
 * Carries the devices of a finished import into the steps that follow it in a one-key run.
 * setSettings has to come first, because handOver does nothing while the flag is down. From there
 * the devices go either to the page's one-key upgrade or to the engine, whose end reports come
 * back through onFastConfigFinished. Devices that cannot be started are ended as failed through
 * the same slot, so a listener gets one kind of end report for both cases.
 */
#include "ui/MainWidget/CorvexWidget/FastConfigHandover.h"

#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigManager.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/CorvexWidget/DeviceTableStore.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

FastConfigHandover::FastConfigHandover(CorvexWidget *page, DeviceTableStore *store)
    : QObject(page)
    , m_page(page)
    , m_store(store)
    , m_manager(new ParaConfigManager)
{
    CORVEX_CHECK_CONNECT(
        connect(m_manager, &ParaConfigManager::signalShowError, this, &FastConfigHandover::signalShowError));
    CORVEX_CHECK_CONNECT(connect(m_manager, &ParaConfigManager::signalFastConfigFinished, this,
                                 &FastConfigHandover::onFastConfigFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_manager, &ParaConfigManager::signalAllTaskFinished, this, &FastConfigHandover::onInitFastConfigFlag));
}

FastConfigHandover::~FastConfigHandover()
{
    delete m_manager; // waits for its running tasks
}

void FastConfigHandover::setSettings(const FastConfigSettings &settings)
{
    m_settings = settings;
    m_flag = true;
}

void FastConfigHandover::handOver(const QVector<DeviceInfo> &added)
{
    if (!m_flag)
        return;
    // An import that added nothing uses up the flag, so the next ordinary import is not taken for
    // part of the run.
    if (added.isEmpty()) {
        m_flag = false;
        return;
    }
    if (m_settings.afterAdd.upgrade.enabled) {
        startUpgradeStep(added);
        m_flag = false;
        return;
    }
    // The chain stops at the first refusal, so the engine is started only after it took both the
    // settings and the devices. On success the flag stays up until the engine reports all tasks
    // finished.
    if (!m_manager->setFastConfigSettings(m_settings) || !m_manager->addDevice(added) || !m_manager->start()) {
        ShareTools::debugMessage(QStringLiteral("FastConfigHandover: the after-add steps could not start"));
        for (const DeviceInfo &device : added)
            onFastConfigFinished(device.ip, device.port, false);
        m_flag = false;
        return;
    }
    for (const DeviceInfo &device : added) {
        const int row = m_store->findRow(device.ip, device.port);
        if (row >= 0)
            emit signalRowState(row, CorvexWidget::StateWaiting);
    }
}

// The run upgrades instead of configuring. A method that upgrades nothing still ends every device, not upgraded,
// so that the run's progress reaches its end.
void FastConfigHandover::startUpgradeStep(const QVector<DeviceInfo> &devices)
{
    const FastConfigUpgradeSettings &upgrade = m_settings.afterAdd.upgrade;
    const FastConfigRestoreSettings &restore = m_settings.afterAdd.restore;
    if (m_page->startFastConfigUpgrade(upgrade.method, upgrade.path, upgrade.maxUpgradeNumber, m_settings.rebootDevice,
                                       restore.enabled ? restore.restoreType : 0, upgrade.moduleType,
                                       upgrade.moduleNumber, m_settings.deleteDevice))
        return;
    for (const DeviceInfo &device : devices) {
        emit signalShowError(
            {device.ip, device.port, KindUpgradeStep, 0, WholeDeviceChannel, CodeNotSupported, QString(), QString()});
        onFastConfigFinished(device.ip, device.port, false);
    }
}

void FastConfigHandover::onFastConfigFinished(QString ip, int port, bool ok)
{
    // The row is looked up by address at each report, since removing a device moves the rows below
    // it up: with rows 2 and 3 running, removing row 2 leaves the other device at row 2.
    const int row = m_store->findRow(ip, port);
    if (row >= 0) {
        emit signalRowState(row, ok ? CorvexWidget::StateSucceeded : CorvexWidget::StateFailed);
        if (ok && m_settings.deleteDevice)
            m_store->removeRow(row, DeviceTableStore::kIdDigits);
    }
    emit signalDeviceFinished(ip, port, ok);
}

void FastConfigHandover::onInitFastConfigFlag()
{
    m_flag = false;
}

} // namespace CorvexPlugin
