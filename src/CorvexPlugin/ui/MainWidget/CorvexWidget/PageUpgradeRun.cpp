// The run builders by method, the rows held during a run, the engines' reports turned into row states, counters
// and error rows, stop and close, the stored state of a local run with its resumption, the time windows and the
// one-key upgrade step on the second engine.
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"

#include "Common/Device/DeviceResult.h"
#include "Configure/ConfigToolSettings.h"
#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/DeviceReflectTable.h"
#include "ui/MainWidget/CorvexWidget/UpgradeRowTable.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include "Rolvane/FileUpgradeMode.h"
#include "Rolvane/UpgradeManager.h"

#include <QMutexLocker>

#include <algorithm>

namespace CorvexPlugin {

namespace {

using FileInfo = Rolvane::FileUpgradeMode::FileUpgradeInfo;
using DownloadDevice = Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo;

// Online downloads a package first; file, spare, module and application upload share one path that
// sends a given file; local picks a package per device by firmware code. A directory run starts no
// device here, so startUpgrade ends with a total of 0 and releases the rows.
enum Method {
    MethodOnline = 0,
    MethodFile = 1,
    MethodDirectory = 2,
    MethodSpare = 3,
    MethodLocal = 4,
    MethodModule = 5,
    MethodAppUpload = 6
};
// Column-9 status codes of a run.
enum UpgradeStatus {
    NotSupported = -40,
    WaitUpgrade = -30,
    WaitDownload = -20,
    DownloadFailure = -5,
    NeedUpgrade = -3,
    Unknown = -2,
    Failure = -1,
    Success = 101,
    NotNeeded = 102,
    // One integer carries both state and percentage. Values 0 to 100 are download percentages, 201
    // to 299 are write percentages added to this base, and the negative values with 101 and 102
    // are fixed states, so the ranges must not overlap: 37 is a download at 37 %, 237 a write at
    // 37 %.
    UpgradingBase = 200
};
// Stored upgrade states and codes of a local run.
enum StoredState { StoredQueued = 0, StoredUpgrading = 1, StoredFailed = 2, StoredUpgraded = 3 };
// Stored with a stopped device of a local run: the first code when it was still waiting for its
// turn, the second when work on it had begun.
constexpr int kCancelledQueued = 20010;
constexpr int kCancelledRunning = 10;
constexpr int kAppPackageModule = 5;
// How often a local run's open transaction is committed. A shorter interval loses fewer stored
// states when the program ends abruptly: here about the last five seconds at most, in a continued
// run about one.
constexpr int kLocalCommitMs = 5000;
constexpr int kContinueCommitMs = 1000;
constexpr int kProgressKind = 1;
constexpr int kDownloadKind = 5;
constexpr int kUpgradeKind = 6;
constexpr int kNoPackageStep = 4;
constexpr int kCancelledDownload = 5;
constexpr int kUpgradeCountWithoutSettings = 16;
constexpr int kEngineThreads = 64;

// The record of one device for an engine: who it is and how to log in, and the row its reports name.
template <typename EngineRecord>
EngineRecord engineRecordOf(const DeviceInfo &record, int row, bool reboot, int restoreType)
{
    EngineRecord device;
    device.id = record.id;
    device.ip = record.ip;
    device.port = record.port;
    device.userName = record.userName;
    device.password = record.password;
    device.reboot = reboot;
    device.restoreType = restoreType;
    device.rowIndex = row;
    return device;
}

FileInfo fileInfoOf(const DeviceInfo &record, int row, bool reboot, int restoreType)
{
    return engineRecordOf<FileInfo>(record, row, reboot, restoreType);
}

// With the package the device's firmware code was found to need.
DownloadDevice downloadInfoOf(const DeviceInfo &record, int row, bool reboot, int restoreType)
{
    DownloadDevice device = engineRecordOf<DownloadDevice>(record, row, reboot, restoreType);
    device.firmwareCode = record.firmwareCode;
    device.newVersion = record.newVersion;
    device.packageUrl = record.packageUrl;
    return device;
}

// Both bounds are exclusive: 201 to 299 count as writing, 200 itself does not, which matches the 1
// to 99 that onUpgradeProgress adds to the base.
bool isWriting(int status)
{
    return status > UpgradingBase && status < UpgradingBase + 100;
}

bool isDownloading(int status)
{
    return status >= 0 && status < 100;
}

bool isAdded(const QVector<DeviceInfo> &added, const QString &ip, int port)
{
    return std::any_of(added.cbegin(), added.cend(), [&](const DeviceInfo &d) { return d.ip == ip && d.port == port; });
}

} // namespace

// Sets up two separate engines with their own modes, so the one-key step has device lists apart
// from the page's run. The parallel count given here is for the page's engine; the one-key engine
// gets its count in startFastConfigUpgrade.
PageUpgradeRun::PageUpgradeRun(std::unique_ptr<UpgradeRowTable> rows, const QString &packageServer, int parallelCount,
                               QObject *parent)
    : QObject(parent)
    , m_rows(std::move(rows))
    , m_packageServer(packageServer)
{
    m_upgradeManager = new Rolvane::UpgradeManager;
    m_upgradeManager->init(kEngineThreads);
    m_upgradeManager->setExecUpgradeNumber(parallelCount);
    m_upgradeManager->loadExactReflectTable(DeviceReflectTable::typeNameTable(), DeviceReflectTable::exactTable());
    m_fastUpgradeManager = new Rolvane::UpgradeManager;
    m_fastUpgradeManager->init(kEngineThreads);
    m_fileUpgradeMode = new Rolvane::FileUpgradeMode;
    m_downloadUpgradeMode = new Rolvane::DownLoadUpgradeMode;
    m_fastFileUpgradeMode = new Rolvane::FileUpgradeMode;
    m_fastDownloadUpgradeMode = new Rolvane::DownLoadUpgradeMode;
    initConnections();
}

PageUpgradeRun::~PageUpgradeRun()
{
    // A local run's stored states go in before the engines go; each engine is stopped, and its running devices
    // waited for, before it and its modes go.
    commitLocalRun();
    m_upgradeManager->stop();
    delete m_upgradeManager;
    delete m_fileUpgradeMode;
    delete m_downloadUpgradeMode;
    m_fastUpgradeManager->stop();
    delete m_fastUpgradeManager;
    delete m_fastFileUpgradeMode;
    delete m_fastDownloadUpgradeMode;
}

void PageUpgradeRun::initConnections()
{
    Rolvane::registerDownloadInfo();
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadProgress, this,
                                 &PageUpgradeRun::onDownloadProgress));
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadError, this,
                                 &PageUpgradeRun::onDownloadError));
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadSuccess, this,
                                 &PageUpgradeRun::onDownloadSuccess));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalUpgradeProgress, this,
                                 &PageUpgradeRun::onUpgradeProgress));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalUpgradeResult, this,
                                 &PageUpgradeRun::onUpgradeResult));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalTaskState, this,
                                 &PageUpgradeRun::onUpgradeTaskState));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalUpgradeProgress, this,
                                 &PageUpgradeRun::onUpgradeProgressInFastConfig));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalUpgradeResult, this,
                                 &PageUpgradeRun::onInFastConfigUpgradeResult));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalTaskState, this,
                                 &PageUpgradeRun::onUpgradeTaskStateInFastConfig));
    // A failed package download of the one-key step ends its devices here: the engine sends nothing else for them.
    CORVEX_CHECK_CONNECT(connect(m_fastDownloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadError, this,
                                 &PageUpgradeRun::onFastConfigDownloadError));
    // Each tick ends the open transaction and opens the next, so a local run's states reach the
    // database in batches instead of one commit per write, and commitLocalRun still finds a
    // transaction open when the run ends.
    CORVEX_CHECK_CONNECT(connect(&m_commitTimer, &QTimer::timeout, this, [] {
        DatabaseHandler::instance()->commit();
        DatabaseHandler::instance()->transaction();
    }));
}

// ---- rows ----

bool PageUpgradeRun::isRunRow(int row, const QString &ip, int port) const
{
    // A report names the row its device had at the start. It is taken only when that row still
    // exists, is ticked and shows the same address and port, so a report cannot mark another
    // device's row.
    if (row < 0 || row >= m_rows->rowCount())
        return false;
    const DeviceInfo device = m_rows->deviceAt(row);
    return m_rows->isChecked(row) && device.ip == ip && device.port == port;
}

// Gives a cancel button to the ticked online rows that do not have one of the settled states
// tested below, and clears it from the rest so that no button of an earlier run stays.
// startUpgrade calls it after the run builders, because they set the status codes it reads.
void PageUpgradeRun::holdRows()
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        const int status = m_rows->upgradeStatus(row);
        const bool cancellable = m_rows->isChecked(row) && m_rows->isOnline(row) && status != NotSupported
            && status != Failure && status != Unknown && status != NotNeeded;
        if (cancellable)
            m_rows->showCancelButton(row);
        else
            m_rows->clearCancelButton(row);
    }
    m_rows->lockRows(true);
}

// A row left waiting would look as if its turn were still to come, so it becomes a failure of the
// matching kind: waiting for the upgrade turns into Failure, waiting for the package into
// DownloadFailure. Offline rows lose their button but keep their status.
void PageUpgradeRun::releaseRows()
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        m_rows->clearCancelButton(row);
        if (!m_rows->isOnline(row))
            continue;
        const int status = m_rows->upgradeStatus(row);
        if (status == WaitUpgrade)
            m_rows->setUpgradeStatus(row, Failure);
        else if (status == WaitDownload)
            m_rows->setUpgradeStatus(row, DownloadFailure);
    }
    m_rows->lockRows(false);
}

// Unchecked means here that no package check result is known, not that the tick is missing: a row
// counts when it is ticked and its status is Unknown.
int PageUpgradeRun::uncheckedRowCount() const
{
    int unchecked = 0;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (m_rows->isChecked(row) && m_rows->upgradeStatus(row) == Unknown)
            ++unchecked;
    }
    return unchecked;
}

// ---- counters ----

void PageUpgradeRun::resetUpgradeCounters()
{
    // The ended rows are emptied together with the figures. They are kept by row number, so a
    // leftover entry would keep the next run from counting the device in that row.
    QMutexLocker lock(&m_runMutex);
    m_upgradeTotal = 0;
    m_upgradeSucceeded = 0;
    m_upgradeFailed = 0;
    m_endedRows.clear();
}

void PageUpgradeRun::setTotal(int total)
{
    QMutexLocker lock(&m_runMutex);
    m_upgradeTotal = total;
}

bool PageUpgradeRun::hasEnded(int row)
{
    QMutexLocker lock(&m_runMutex);
    return m_endedRows.contains(row);
}

bool PageUpgradeRun::countRowEnd(int row, bool succeeded)
{
    // A row ends once per run: a second report for it (a late failure after a cancel) counts nothing.
    QMutexLocker lock(&m_runMutex);
    if (m_endedRows.contains(row))
        return false;
    m_endedRows.insert(row);
    if (succeeded)
        ++m_upgradeSucceeded;
    else
        ++m_upgradeFailed;
    return true;
}

void PageUpgradeRun::sendUpgradeProgress(bool commitWhenDone)
{
    // The figures are taken under the lock; the strip and the engine are called without it.
    int total = 0;
    int succeeded = 0;
    int failed = 0;
    {
        QMutexLocker lock(&m_runMutex);
        total = m_upgradeTotal;
        succeeded = m_upgradeSucceeded;
        failed = m_upgradeFailed;
    }
    if (total <= 0)
        return;
    // The division rounds down, so 100 is reached only when every device has ended: 199 of 200
    // gives 99, 200 of 200 gives 100. That matters because 100 is taken below as the end of the
    // run, where the engine's tasks are deleted and a local run is committed.
    const int progress = qMin(100, (failed + succeeded) * 100 / total);
    emit signalBatchProgressResult(kProgressKind, progress, total, succeeded, failed);
    if (progress < 100)
        return;
    m_upgradeManager->deleteTasks();
    if (commitWhenDone)
        commitLocalRun();
}

// May be called at any end of a run: with the timer idle it does nothing, so stopping or closing
// after the last device has ended does not commit the run twice.
void PageUpgradeRun::commitLocalRun()
{
    // The timer runs exactly while this run holds the local run's open transaction.
    if (!m_commitTimer.isActive())
        return;
    m_commitTimer.stop();
    DatabaseHandler::instance()->commit();
}

// Puts the states written so far into the database while the local run goes on. The timer is left
// running, so its next tick opens a transaction again and commitLocalRun still recognises the run
// as open.
void PageUpgradeRun::commitOpenWrites()
{
    if (m_commitTimer.isActive())
        DatabaseHandler::instance()->commit();
}

// ---- start ----

void PageUpgradeRun::startUpgrade(int method, const QString &path, int restoreType, bool reboot,
                                  bool deleteAfterUpgrade, int maxUpgradeCount, int moduleType, int moduleNumber)
{
    // The delete-after choice is accepted but no page run acts on it.
    Q_UNUSED(deleteAfterUpgrade)
    m_localRun = path.isEmpty();
    m_upgradeManager->setExecUpgradeNumber(maxUpgradeCount);
    emit signalNeedCover();
    // The order matters: counters and run rows are cleared and the engine is stopped before a
    // builder fills them, and the builder sets the total that decides below whether there is a run
    // at all.
    resetUpgradeCounters();
    m_runRows.clear();
    m_upgradeManager->stop();
    switch (method) {
    case MethodOnline:
        m_upgradeManager->setLocalUpgrade(false);
        startOnlineUpgrade(path, reboot, restoreType);
        break;
    case MethodFile:
    case MethodSpare:
    case MethodModule:
    case MethodAppUpload:
        m_upgradeManager->setLocalUpgrade(false);
        startFileUpgrade(path, reboot, restoreType, moduleType, moduleNumber);
        break;
    case MethodDirectory:
        m_upgradeManager->setLocalUpgrade(false);
        break;
    case MethodLocal:
        m_upgradeManager->setLocalUpgrade(true);
        m_upgradeManager->setUpgradeTimePeriod(loadUpgradeTimePeriods());
        startLocalUpgrade(reboot, restoreType);
        break;
    default:
        break;
    }
    int total = 0;
    {
        QMutexLocker lock(&m_runMutex);
        total = m_upgradeTotal;
    }
    // A total of 0 covers a method without a builder, no suitable ticked row and a failed firmware
    // check alike: the rows are released and no run is announced.
    if (total == 0) {
        releaseRows();
    } else {
        emit signalShowHideProgressWidget(true);
        sendUpgradeProgress(false);
        m_upgrading = true;
        emit signalIsUpgrade(true);
        holdRows();
    }
    emit signalDisCover();
}

void PageUpgradeRun::startFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                      int moduleNumber)
{
    DatabaseHandler::instance()->setAllUpgradeState();
    DatabaseHandler::instance()->setAllErrorCode();
    QVector<FileInfo> devices;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (!m_rows->isChecked(row))
            continue;
        const DeviceInfo record = m_rows->deviceAt(row);
        FileInfo device = fileInfoOf(record, row, reboot, restoreType);
        device.deviceClass = record.deviceClass;
        device.filePath = path;
        device.moduleType = moduleType;
        device.moduleNumber = moduleNumber;
        devices.append(device);
        m_runRows.append(row);
        // The marker is written for each row of the run, so a row marked by an earlier application
        // upload loses it when another kind of file follows.
        m_rows->setAppUpload(row, moduleType == kAppPackageModule);
        m_rows->setUpgradeStatus(row, WaitUpgrade);
    }
    setTotal(devices.size());
    // Set even when empty, so the mode does not keep the devices of an earlier run.
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    m_rows->setToolBarVisible(false);
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
}

void PageUpgradeRun::startLocalUpgrade(bool reboot, int restoreType)
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    QVector<FileInfo> devices;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (!m_rows->isChecked(row))
            continue;
        const DeviceInfo record = m_rows->deviceAt(row);
        devices.append(fileInfoOf(record, row, reboot, restoreType));
        m_runRows.append(row);
        m_rows->setUpgradeStatus(row, WaitUpgrade);
        if (m_localRun)
            database->setUpgradeState(record.ip, record.port, StoredQueued);
    }
    // The queued states are committed before the engine starts, so an abrupt end right afterwards
    // still leaves them stored, and offerInterruptedUpgrade can pick the run up at the next start.
    database->commit();
    setTotal(devices.size());
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    setLocalPackages();
    m_rows->setToolBarVisible(false);
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
    // Only a run with devices keeps a transaction open.
    database->transaction();
    m_commitTimer.start(kLocalCommitMs);
}

void PageUpgradeRun::setLocalPackages()
{
    // The package of each device of a local run, by the firmware code the device names when its turn comes (a
    // resumed run knows no codes, and an upgrade may change them), from the package table the local folder check
    // stored. The lookup runs on an engine thread: it reads only this copy.
    QMap<QString, QString> byCode;
    if (!DatabaseHandler::instance()->getUpdateFilePaths(byCode))
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: the package table cannot be read: %1")
                                     .arg(DatabaseHandler::instance()->lastError()));
    // The lambda holds its own copy of the table. An empty path is returned both when the device
    // names no firmware code and when the table has no package for the code.
    m_fileUpgradeMode->setLocalLookup([byCode](const FileInfo &device) {
        DeviceInfo record;
        record.ip = device.ip;
        record.port = device.port;
        record.userName = device.userName;
        record.password = device.password;
        const QString code = DeviceAddTask::readFirmwareCode(record);
        return code.isEmpty() ? QString() : byCode.value(code);
    });
}

void PageUpgradeRun::startOnlineUpgrade(const QString &path, bool reboot, int restoreType)
{
    DatabaseHandler::instance()->setAllUpgradeState();
    DatabaseHandler::instance()->setAllErrorCode();
    if (!m_rows->checkForNewFirmware())
        return;
    for (int row = m_rows->rowCount() - 1; row >= 0; --row) {
        // Rows for which the check found no package leave the run by losing their tick, since the
        // report handlers take a ticked row as part of it. Of the rest, only those marked
        // NeedUpgrade get a download.
        const int status = m_rows->upgradeStatus(row);
        if (status == Unknown || status == NotNeeded)
            m_rows->uncheck(row);
    }
    m_runRows.clear();
    QVector<DownloadDevice> devices;
    for (int row = m_rows->rowCount() - 1; row >= 0; --row) {
        if (!m_rows->isChecked(row) || m_rows->upgradeStatus(row) != NeedUpgrade)
            continue;
        devices.append(downloadInfoOf(m_rows->deviceAt(row), row, reboot, restoreType));
        m_runRows.append(row);
        m_rows->setUpgradeStatus(row, WaitDownload);
    }
    startDownloads(m_upgradeManager, m_downloadUpgradeMode, devices, path);
}

void PageUpgradeRun::startDownloads(Rolvane::UpgradeManager *manager, Rolvane::DownLoadUpgradeMode *mode,
                                    const QVector<Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo> &devices,
                                    const QString &path)
{
    // The total is set before the engine starts, as progress is worked out against it. An empty
    // list still sets it to 0, which startUpgrade reads as no run.
    setTotal(devices.size());
    if (devices.isEmpty())
        return;
    m_rows->setToolBarVisible(false);
    mode->setPackageServerAdd(m_packageServer);
    mode->setDeviceInfo(devices, path);
    manager->stop();
    manager->addUpgradeMode(mode);
    manager->start();
}

// ---- engine reports ----

void PageUpgradeRun::onUpgradeProgress(int row, QString ip, int port, int percent)
{
    if (percent == 0 || !isRunRow(row, ip, port))
        return;
    const int status = m_rows->upgradeStatus(row);
    // Failure and Success are final: a progress report that arrives late must not turn a cancelled
    // or finished row back into a running one.
    if (status == Failure || status == Success)
        return;
    // The stored state changes once, on the step out of waiting; later reports find the row in the
    // writing range and cost no database write.
    if (m_localRun && status == WaitUpgrade)
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredUpgrading);
    // 100 % of the write still waits for the end report: the row stays in the running range.
    m_rows->setUpgradeStatus(row, UpgradingBase + qBound(1, percent, 99));
}

void PageUpgradeRun::onUpgradeResult(int row, QString ip, int port, int step, int code)
{
    // onStopUpgrade and onCloseUpgrade lower the flag before they stop the engine, so failure
    // reports that arrive after that are dropped here instead of being shown and counted.
    if (!m_upgrading || !isRunRow(row, ip, port))
        return;
    m_rows->setUpgradeStatus(row, Failure);
    m_rows->clearCancelButton(row);
    // A local run keeps its error code with the stored device; the other runs put it in the error
    // list.
    if (m_localRun) {
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredFailed);
        DatabaseHandler::instance()->setErrorCode(ip, port, code);
    } else {
        emit signalShowError(ip, port, kUpgradeKind, step, -1, code);
    }
    countRowEnd(row, false);
    sendUpgradeProgress(true);
}

void PageUpgradeRun::onUpgradeTaskState(int row, QString ip, int port, bool succeeded)
{
    // Failures are marked and counted in onUpgradeResult, so this slot handles just the success.
    if (!succeeded)
        return;
    if (row >= 0 && row < m_rows->rowCount() && m_rows->deviceAt(row).ip == ip && m_rows->deviceAt(row).port == port) {
        m_rows->setUpgradeStatus(row, Success);
        m_rows->clearCancelButton(row);
        if (m_localRun) {
            DatabaseHandler::instance()->setUpgradeState(ip, port, StoredUpgraded);
            DatabaseHandler::instance()->setErrorCode(ip, port, 0);
        }
        countRowEnd(row, true);
    }
    sendUpgradeProgress(true);
}

void PageUpgradeRun::onDownloadProgress(const QString &url, const QString &filePath, const DownloadInfo &info,
                                        qint64 received, qint64 total)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    const int percent = total > 0 ? int(received * 100 / total) : 0;
    // One download serves all devices with the same firmware code, so its percentage goes to each
    // ticked row with that code. 3 MB of 12 MB shows as 25; an unknown size shows as 0. Rows whose
    // download failed or was cancelled, and rows that need no package, keep their status.
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        const int status = m_rows->upgradeStatus(row);
        if (m_rows->isChecked(row) && m_rows->firmwareCode(row) == info.code && status != DownloadFailure
            && status != NotNeeded)
            m_rows->setUpgradeStatus(row, percent);
    }
}

void PageUpgradeRun::onDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        // A package failure ends each ticked row with that firmware code. Rows already in
        // DownloadFailure, for example cancelled ones, are passed over so that they are neither
        // reported nor counted again.
        if (!m_rows->isChecked(row) || m_rows->firmwareCode(row) != info.code
            || m_rows->upgradeStatus(row) == DownloadFailure)
            continue;
        const DeviceInfo device = m_rows->deviceAt(row);
        m_rows->setUpgradeStatus(row, DownloadFailure);
        m_rows->clearCancelButton(row);
        emit signalShowError(device.ip, device.port, kDownloadKind, -1, -1, error);
        countRowEnd(row, false);
    }
    sendUpgradeProgress(false);
}

void PageUpgradeRun::onDownloadSuccess(const QString &url, const QString &filePath, const DownloadInfo &info)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        // A row cancelled while its package came down stays cancelled.
        if (!hasEnded(row) && m_rows->isChecked(row) && m_rows->firmwareCode(row) == info.code)
            m_rows->setUpgradeStatus(row, WaitUpgrade);
    }
}

// ---- stop, close, cancel ----

void PageUpgradeRun::onStopUpgrade()
{
    m_upgrading = false;
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    for (int row : qAsConst(m_runRows)) {
        if (row >= m_rows->rowCount())
            continue;
        const DeviceInfo shown = m_rows->deviceAt(row);
        const int status = m_rows->upgradeStatus(row);
        // The code depends on how far the row had come: waiting for the upgrade gives the queued
        // code, a wait for a package, a download or a write in progress gives the running code.
        // Rows that have succeeded or failed reach the continue and keep their status and stored
        // code.
        int code = 0;
        if (status == WaitUpgrade)
            code = kCancelledQueued;
        else if (status == WaitDownload || isWriting(status) || (status > 0 && status < 100))
            code = kCancelledRunning;
        else
            continue;
        m_rows->setUpgradeStatus(row, Failure);
        if (m_localRun) {
            database->setUpgradeState(shown.ip, shown.port, StoredFailed);
            database->setErrorCode(shown.ip, shown.port, code);
        }
    }
    database->commit();
    m_upgradeManager->stop();
    m_fastUpgradeManager->stop();
    emit signalShowHideProgressWidget(false);
    emit signalIsUpgrade(false);
    resetUpgradeCounters();
    releaseRows();
    // Stops the commit timer as well, so no tick opens a transaction after the run is over.
    commitLocalRun();
    m_rows->setToolBarVisible(true);
}

// Writes no stored state, unlike onStopUpgrade: rows of a local run still waiting show Failure in
// the table but stay queued in the database, which is what lets the next start offer them again.
void PageUpgradeRun::onCloseUpgrade()
{
    releaseRows();
    resetUpgradeCounters();
    m_upgrading = false;
    m_upgradeManager->stop();
    commitLocalRun();
    emit signalIsUpgrade(false);
}

void PageUpgradeRun::cancelRow(int row)
{
    const DeviceInfo device = m_rows->deviceAt(row);
    const QString ip = device.ip.trimmed();
    const int port = device.port;
    const int status = m_rows->upgradeStatus(row);
    const bool queued = status == WaitUpgrade;
    if (queued || isWriting(status)) {
        m_upgradeManager->stop(ip, port);
        m_rows->setUpgradeStatus(row, Failure);
    } else if (status == WaitDownload || isDownloading(status)) {
        m_upgradeManager->stop(ip, port);
        m_rows->setUpgradeStatus(row, DownloadFailure);
        emit signalShowError(ip, port, kDownloadKind, -1, -1, kCancelledDownload);
    } else {
        return;
    }
    m_rows->clearCancelButton(row);
    // A cancelled device of a local run is stored as stopped, so a restart does not offer it again.
    if (m_localRun) {
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredFailed);
        DatabaseHandler::instance()->setErrorCode(ip, port, queued ? kCancelledQueued : kCancelledRunning);
    }
    // A cancel counts as a failed end, so cancelling the last open device finishes the run: with 3
    // of 4 ended, it brings the figure from 75 to 100 and the engine's tasks are deleted.
    countRowEnd(row, false);
    sendUpgradeProgress(true);
}

// ---- local runs across restarts ----

void PageUpgradeRun::offerInterruptedUpgrade()
{
    m_localRun = true;
    ConfigToolSettings settings;
    const bool loaded = settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    m_upgradeManager->setExecUpgradeNumber(loaded ? settings.getUpgradeThread() : kUpgradeCountWithoutSettings);

    // The fill ticked every device of a stored run and gave it its stored state.
    int total = 0;
    int succeeded = 0;
    int failed = 0;
    QVector<int> rows;
    QSet<int> ended;
    // Only waiting, failed and succeeded rows make up the stored run's total. Five ticked rows, of
    // which two wait, one failed, one succeeded and one has another status, give a total of 4 with
    // 2 ended, so progress starts at 50. The fifth is put among the ended rows so that it is not
    // counted later.
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (!m_rows->isChecked(row))
            continue;
        rows.append(row);
        switch (m_rows->upgradeStatus(row)) {
        case WaitUpgrade:
            ++total;
            break;
        case Failure:
            ++total;
            ++failed;
            ended.insert(row);
            break;
        case Success:
            ++total;
            ++succeeded;
            ended.insert(row);
            break;
        default:
            ended.insert(row);
            break;
        }
    }
    if (total == 0 || succeeded + failed >= total)
        return;
    {
        QMutexLocker lock(&m_runMutex);
        m_upgradeTotal = total;
        m_upgradeSucceeded = succeeded;
        m_upgradeFailed = failed;
        m_endedRows = ended;
    }
    emit signalShowHideProgressWidget(true);
    sendUpgradeProgress(false);
    emit signalSetContinueUpgradeBtnVisible(true);
    m_upgrading = true;
    emit signalIsUpgrade(true);
    m_runRows = rows;
    // The engine is not started here, so the rows are locked without cancel buttons;
    // continueUpgrade adds those for the waiting rows.
    m_rows->lockRows(true);
}

void PageUpgradeRun::continueUpgrade()
{
    QVector<FileInfo> devices;
    QVector<int> rows;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (!m_rows->isChecked(row) || m_rows->upgradeStatus(row) != WaitUpgrade)
            continue;
        // The interrupted run's reboot and restore choices are not read back: a continued run uses
        // no reboot and restore type 0.
        devices.append(fileInfoOf(m_rows->deviceAt(row), row, false, 0));
        rows.append(row);
    }
    // A continuation without a waiting device starts nothing, not even the commit timer.
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    m_localRun = true;
    for (int row : qAsConst(rows))
        m_rows->showCancelButton(row);
    setLocalPackages();
    // The transaction is opened and the timer started before the engine, so the first states
    // written because of its reports already fall into the open transaction.
    DatabaseHandler::instance()->transaction();
    m_commitTimer.start(kContinueCommitMs);
    m_upgradeManager->stop();
    m_upgradeManager->setLocalUpgrade(true);
    m_upgradeManager->setUpgradeTimePeriod(loadUpgradeTimePeriods());
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
}

// ---- time windows, reset ----

QVector<Vornith::ThreadManager::UpgradePeriodTime> PageUpgradeRun::loadUpgradeTimePeriods() const
{
    QVector<Vornith::ThreadManager::UpgradePeriodTime> periods;
    for (const UpdateTimeConfigItem &item :
         readUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml"))))
        periods.append({item.beginTime, item.endTime});
    return periods;
}

void PageUpgradeRun::setUpgradeClock(const Vornith::ThreadManager::Clock &clock)
{
    m_upgradeManager->setClock(clock);
}

void PageUpgradeRun::setUpgradeTimePeriod(const QVector<UpdateTimeConfigItem> &periods)
{
    // Changed windows matter to a local run alone, as the other methods switch local upgrading off
    // in the engine. A later local run reads its windows from the file at its start.
    if (!m_localRun)
        return;
    QVector<Vornith::ThreadManager::UpgradePeriodTime> windows;
    for (const UpdateTimeConfigItem &item : periods)
        windows.append({item.beginTime, item.endTime});
    m_upgradeManager->setUpgradeTimePeriod(windows);
}

void PageUpgradeRun::resetUpgradeState()
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (!m_rows->isChecked(row))
            continue;
        const DeviceInfo device = m_rows->deviceAt(row);
        database->setUpgradeStateAndErrorCode(device.ip, device.port);
        m_rows->setUpgradeStatus(row, Unknown);
    }
    database->commit();
    m_rows->repaint();
}

// ---- the one-key upgrade step ----

bool PageUpgradeRun::startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot,
                                            int restoreType, int moduleType, int moduleNumber, bool deleteAfterUpgrade)
{
    // Refused before anything is changed, so the caller can still end its devices itself. True
    // means the step was taken on, even when no device turns out to need it.
    if (method != MethodOnline && method != MethodFile && method != MethodSpare && method != MethodModule)
        return false;
    m_fastUpgradeManager->setExecUpgradeNumber(parallelCount);
    resetUpgradeCounters();
    m_fastConfigDeleteAfterUpgrade = deleteAfterUpgrade;
    if (method == MethodOnline)
        startFastConfigOnlineUpgrade(path, reboot, restoreType);
    else
        startFastConfigFileUpgrade(path, reboot, restoreType, moduleType, moduleNumber);
    return true;
}

void PageUpgradeRun::startFastConfigFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                                int moduleNumber)
{
    const QVector<DeviceInfo> addedDevices = m_rows->oneKeyDevices();
    QVector<FileInfo> devices;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        const DeviceInfo shown = m_rows->deviceAt(row);
        // Membership comes from the one-key list, not from the ticks. The login is taken from that
        // list, the device class from the table row of the same address.
        const auto added = std::find_if(addedDevices.cbegin(), addedDevices.cend(),
                                        [&](const DeviceInfo &d) { return d.ip == shown.ip && d.port == shown.port; });
        if (added == addedDevices.cend())
            continue;
        FileInfo device;
        device.ip = added->ip;
        device.port = added->port;
        device.userName = added->userName;
        device.password = added->password;
        device.deviceClass = shown.deviceClass;
        device.filePath = path;
        device.reboot = reboot;
        device.restoreType = restoreType;
        device.rowIndex = row;
        device.moduleType = moduleType;
        device.moduleNumber = moduleNumber;
        devices.append(device);
        m_rows->setUpgradeStatus(row, WaitUpgrade);
    }
    setTotal(devices.size());
    // Always replaced, so a later run never upgrades an earlier run's devices.
    m_fastFileUpgradeMode->setDeviceInfo(devices);
    m_fastUpgradeManager->stop();
    if (devices.isEmpty())
        return;
    m_fastUpgradeManager->addUpgradeMode(m_fastFileUpgradeMode);
    m_fastUpgradeManager->start();
}

void PageUpgradeRun::startFastConfigOnlineUpgrade(const QString &path, bool reboot, int restoreType)
{
    // Only the one-key run's own devices: other rows keep their ticks and are never upgraded here.
    const QVector<DeviceInfo> addedDevices = m_rows->oneKeyDevices();
    QVector<DownloadDevice> devices;
    for (int row = m_rows->rowCount() - 1; row >= 0; --row) {
        const DeviceInfo shown = m_rows->deviceAt(row);
        const QString ip = shown.ip;
        const int port = shown.port;
        if (!isAdded(addedDevices, ip, port))
            continue;
        const int status = m_rows->upgradeStatus(row);
        // These devices are not handed to the engine, which would otherwise report their end, so
        // the end is sent from here.
        if (status == Unknown || status == NotNeeded) {
            // Ends not upgraded, with the reason in the error list.
            reportNoPackage(ip, port, status);
            emit signalFastConfigFinished(ip, port, false);
            continue;
        }
        if (status != NeedUpgrade)
            continue;
        devices.append(downloadInfoOf(shown, row, reboot, restoreType));
        m_rows->setUpgradeStatus(row, WaitDownload);
    }
    // Cleared after the loop, which still reads the causes, so they do not explain a device in a
    // later run.
    m_packageCheckCauses.clear();
    startDownloads(m_fastUpgradeManager, m_fastDownloadUpgradeMode, devices, path);
}

void PageUpgradeRun::setPackageCheckCause(const QString &ip, int port, int code)
{
    // The key joins address and port, so devices that share an address but not a port keep
    // separate causes. A second cause for the same pair replaces the first.
    m_packageCheckCauses.insert(ip + QLatin1Char(':') + QString::number(port), code);
}

void PageUpgradeRun::reportNoPackage(const QString &ip, int port, int status)
{
    // A missing cause reads as 0. With Unknown and a recorded cause, that code is shown as a
    // download error; in the other cases the reason is worked out from the status and the package
    // server setting.
    const int cause = m_packageCheckCauses.value(ip + QLatin1Char(':') + QString::number(port), 0);
    if (status == Unknown && cause != 0) {
        // The row the check would have shown: the firmware code or the package server's answer.
        emit signalShowError(ip, port, kDownloadKind, -1, -1, cause);
        return;
    }
    emit signalShowError(ip, port, kUpgradeKind, kNoPackageStep, -1, noPackageCode(status));
}

// NotNeeded is a result of the check. Any other status means there was no result, which is
// explained by the missing server when none is set (blanks alone count as none) and as not checked
// otherwise.
int PageUpgradeRun::noPackageCode(int status) const
{
    if (status == NotNeeded)
        return CodeNoNewerPackage;
    return m_packageServer.trimmed().isEmpty() ? CodeNoPackageServer : CodePackageNotChecked;
}

void PageUpgradeRun::onUpgradeProgressInFastConfig(int row, QString ip, int port, int percent)
{
    Q_UNUSED(row)
    const int found = m_rows->firstRowOf(ip, port);
    // The row is found by address because a one-key run may remove finished devices: the row
    // number the engine was given at the start can then point at another device.
    if (percent == 0 || found < 0)
        return;
    const int status = m_rows->upgradeStatus(found);
    if (status != Failure && status != Success)
        m_rows->setUpgradeStatus(found, UpgradingBase + qBound(1, percent, 99));
    m_rows->repaint();
}

void PageUpgradeRun::onInFastConfigUpgradeResult(int row, QString ip, int port, int step, int code)
{
    Q_UNUSED(row)
    const int found = m_rows->firstRowOf(ip, port);
    // The reason is listed for each report, but a row already in Failure has been ended and sends
    // no second end. A device no longer in the table is still ended, so that the run does not wait
    // for it.
    emit signalShowError(ip, port, kUpgradeKind, step, -1, code);
    if (found < 0 || m_rows->upgradeStatus(found) != Failure) {
        if (found >= 0) {
            m_rows->setUpgradeStatus(found, Failure);
            m_rows->clearCancelButton(found);
        }
        emit signalFastConfigFinished(ip, port, false);
    }
    m_rows->repaint();
}

void PageUpgradeRun::onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded)
{
    Q_UNUSED(row)
    if (!succeeded)
        return;
    const int found = m_rows->firstRowOf(ip, port);
    if (found >= 0) {
        m_rows->setUpgradeStatus(found, Success);
        m_rows->clearCancelButton(found);
        // Last use of the row number: the removal shifts the rows after it, and the end is then
        // reported by address.
        if (m_fastConfigDeleteAfterUpgrade)
            m_rows->removeOneKeyDevice(found);
    }
    emit signalFastConfigFinished(ip, port, true);
    m_rows->repaint();
}

void PageUpgradeRun::onFastConfigDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info,
                                               int error)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (const DeviceInfo &device : m_rows->oneKeyDevices()) {
        // The loop runs over a list returned by value, so a handler that removes a device does not
        // disturb it. DownloadFailure marks devices already ended, and a row with another firmware
        // code depends on a different package.
        const int row = m_rows->firstRowOf(device.ip, device.port);
        if (row < 0 || m_rows->upgradeStatus(row) == DownloadFailure || m_rows->firmwareCode(row) != info.code)
            continue;
        m_rows->setUpgradeStatus(row, DownloadFailure);
        emit signalShowError(device.ip, device.port, kDownloadKind, -1, -1, error);
        emit signalFastConfigFinished(device.ip, device.port, false);
    }
}

} // namespace CorvexPlugin
