// The page's side of its firmware upgrade runs: the run (PageUpgradeRun) made over this page's table with its
// reports passed on as the page's, the firmware check of the ticked devices, the questions asked before a row's
// cancel, and the report read from the stored results.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Database/DatabaseHandler.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportInfo.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRows.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/Common/BatchRun.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <QThread>

namespace CorvexPlugin {

namespace {

const char *const kConfirmIcon = ":/CorvexFunc/Public/Image/Public/confirm.png";
const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
// The ID digits a one-key device's removal after its upgrade numbers the rows with.
constexpr int kUpgradedRemovalIdDigits = 5;

} // namespace

// Makes the run and joins its signals to the page's. It has to come before the methods below that
// use m_upgradeRun, as they do so without testing it.
void CorvexWidget::initUpgradeRun(const QString &packageServer)
{
    // The run reaches the page through this object. The added devices are handed over by a
    // function, so each call gets the list as it is then and not as it was when the run was made.
    // Both functions use the page, which therefore has to outlive them.
    auto rows = std::make_unique<PageUpgradeRows>(
        *this, [this] { return m_addedDevices; },
        [this](int row) { removeFastConfigDevice(row, kUpgradedRemovalIdDigits); });
    m_upgradeRun = std::make_unique<PageUpgradeRun>(std::move(rows), packageServer, m_batchRunNumber);
    // rows has been moved away by now and the run is owned by m_upgradeRun; this plain pointer
    // only shortens the connects.
    PageUpgradeRun *run = m_upgradeRun.get();
    CORVEX_CHECK_CONNECT(connect(run, &PageUpgradeRun::signalNeedCover, this, &CorvexWidget::signalNeedCover));
    CORVEX_CHECK_CONNECT(connect(run, &PageUpgradeRun::signalDisCover, this, &CorvexWidget::signalDisCover));
    CORVEX_CHECK_CONNECT(
        connect(run, &PageUpgradeRun::signalShowHideProgressWidget, this, &CorvexWidget::signalShowHideProgressWidget));
    CORVEX_CHECK_CONNECT(
        connect(run, &PageUpgradeRun::signalBatchProgressResult, this, &CorvexWidget::signalBatchProgressResult));
    CORVEX_CHECK_CONNECT(connect(run, &PageUpgradeRun::signalIsUpgrade, this, &CorvexWidget::signalIsUpgrade));
    CORVEX_CHECK_CONNECT(connect(run, &PageUpgradeRun::signalSetContinueUpgradeBtnVisible, this,
                                 &CorvexWidget::signalSetContinueUpgradeBtnVisible));
    // The one report that goes to a method and not straight to a signal: onShowError packs the
    // separate values into the record that the page's signalShowError carries.
    CORVEX_CHECK_CONNECT(connect(run, &PageUpgradeRun::signalShowError, this, &CorvexWidget::onShowError));
    CORVEX_CHECK_CONNECT(
        connect(run, &PageUpgradeRun::signalFastConfigFinished, this, &CorvexWidget::signalFastConfigFinished));
}

void CorvexWidget::setCheckOnlineUpgrade(bool check)
{
    m_upgradeRun->setCheckOnlineUpgrade(check);
}

// Also the guard of the row buttons: the upgrade button works only when this is false, the cancel
// button only when it is true.
bool CorvexWidget::isUpgrading() const
{
    return m_upgradeRun->isUpgrading();
}

void CorvexWidget::startUpgrade(int method, const QString &path, int restoreType, bool reboot, bool deleteAfterUpgrade,
                                int maxUpgradeCount, int moduleType, int moduleNumber)
{
    m_upgradeRun->startUpgrade(method, path, restoreType, reboot, deleteAfterUpgrade, maxUpgradeCount, moduleType,
                               moduleNumber);
}

// Reads the ticked devices again with the firmware check switched on. False means that no check
// was started, for want of a package server or of devices; true means that it was made, even if
// some rows could not be checked.
bool CorvexWidget::checkUpgrade()
{
    // Without a package server every row would end "Unknown?" with nothing said.
    if (m_upgradeRun->packageServer().trimmed().isEmpty()) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                      tr("No package server is configured: the devices cannot be checked for new "
                                         "firmware."),
                                      this);
        return false;
    }
    // The cover shows once the importer's spinner turns the event loop.
    emit signalNeedCover();
    const QVector<DeviceInfo> devices = tickedRowsToReread();
    // A check of no device would never end.
    if (devices.isEmpty()) {
        // No importer run follows on this way, so the cover put up above has to be taken off here.
        emit signalDisCover();
        return false;
    }
    // The two flags steer how onDeviceAdded treats each answer: with m_refreshing a failed login
    // marks the row off line, and without m_adding a device is updated and not inserted. Both must
    // be set before the importer starts.
    m_adding = false;
    m_refreshing = true;
    runImporter(devices, true, true);
    // Counted after the importer has run. If 2 of 5 devices could not be checked, the hint names 2
    // and the result is still true.
    const int unchecked = m_upgradeRun->uncheckedRowCount();
    if (unchecked > 0)
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                      tr("%1 of the ticked devices could not be checked for new firmware: the "
                                         "package server did not answer or their firmware code could not be read.")
                                          .arg(unchecked),
                                      this);
    return true;
}

void CorvexWidget::continueUpgrade()
{
    m_upgradeRun->continueUpgrade();
}

void CorvexWidget::setUpgradeTimePeriod(const QVector<UpdateTimeConfigItem> &periods)
{
    m_upgradeRun->setUpgradeTimePeriod(periods);
}

void CorvexWidget::setUpgradeClock(const Vornith::ThreadManager::Clock &clock)
{
    m_upgradeRun->setUpgradeClock(clock);
}

void CorvexWidget::resetUpgradeState()
{
    m_upgradeRun->resetUpgradeState();
}

void CorvexWidget::resetUpgradeCounters()
{
    m_upgradeRun->resetUpgradeCounters();
}

bool CorvexWidget::startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot,
                                          int restoreType, int moduleType, int moduleNumber, bool deleteAfterUpgrade)
{
    return m_upgradeRun->startFastConfigUpgrade(method, path, parallelCount, reboot, restoreType, moduleType,
                                                moduleNumber, deleteAfterUpgrade);
}

void CorvexWidget::onStopUpgrade()
{
    // The fast-configuration flag is cleared first, so it is already off when the run handles the
    // stop.
    setFastConfigFlag(false);
    m_upgradeRun->onStopUpgrade();
}

void CorvexWidget::onCloseUpgrade()
{
    m_upgradeRun->onCloseUpgrade();
}

void CorvexWidget::onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded)
{
    m_upgradeRun->onUpgradeTaskStateInFastConfig(row, ip, port, succeeded);
}

void CorvexWidget::cancelRowUpgrade(int row)
{
    // Tested before the question, so a click on a row outside a run asks nothing.
    if (!isUpgrading())
        return;
    // Only the answer 1 cancels; any other, such as a closed dialog, leaves the row running.
    if (TipDialogWithButtom::showConfirm(QLatin1String(kConfirmIcon), tr("Are you sure to cancel upgrade"), this) != 1)
        return;
    m_upgradeRun->cancelRow(row);
}

// Adds one report row for each ticked device to the caller's list. What the list already holds
// stays, so a caller wanting only this result passes an empty one.
void CorvexWidget::getUpgradeResult(QVector<UpgradeReportInfo> *results)
{
    if (!results)
        return;
    // The records are copied from the table here, before the work starts, so the worker needs
    // neither the model nor the page.
    QVector<DeviceInfo> records;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isChecked(row))
            records.append(m_model->deviceInfoAt(row));
    }
    // The worker reads the database: the local run's open writes go in first, so it need not wait for them.
    m_upgradeRun->commitOpenWrites();
    BatchRun run(this, "getUpgradeResult");
    *results += run.runWork<QVector<UpgradeReportInfo>>([records] {
        QThread::msleep(10);
        QVector<UpgradeReportInfo> rows;
        for (const DeviceInfo &record : records) {
            UpgradeReportInfo info;
            info.id = record.id;
            info.ip = record.ip;
            info.port = record.port;
            info.deviceModel = record.deviceName;
            info.softwareVersion = record.software;
            // A device without a stored result stays "not upgraded".
            int code = -1;
            // The code is taken over only when a result was found. A stored 0 gives errorCode 0
            // and succeeded, a stored 7 gives errorCode 7 and not succeeded; without a result both
            // fields keep their defaults and the -1 is dropped.
            if (DatabaseHandler::instance()->getErrorCode(record.ip, record.port, code)) {
                info.errorCode = code;
                info.succeeded = code == 0;
            }
            // Outside the test above, so a device without a result is reported too.
            rows.append(info);
        }
        return rows;
    });
}

} // namespace CorvexPlugin
