// Firmware upgrade runs of the page on the upgrade engine: the run builders by method, the rows held during a run,
// the engine's reports turned into row states, counters and error rows, stop and close, the stored state of a
// local run with its resumption, the time windows, the report and the one-key upgrade step on the second engine.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Configure/ConfigToolSettings.h"
#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/DeviceAddTask.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ItemDataRole.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/TableView.h"
#include "kalui/TargetPath.h"

#include "Rolvane/DownLoadUpgradeMode.h"
#include "Rolvane/FileUpgradeMode.h"
#include "Rolvane/UpgradeManager.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPixmap>
#include <QScopedPointer>
#include <QThread>
#include <QtConcurrent>

namespace CorvexPlugin {

namespace {

using FileInfo = Rolvane::FileUpgradeMode::FileUpgradeInfo;
using DownloadDevice = Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo;

enum Method { MethodOnline = 0, MethodFile = 1, MethodDirectory = 2, MethodSpare = 3, MethodLocal = 4,
              MethodModule = 5, MethodAppUpload = 6 };
// Column-9 status codes of a run.
enum UpgradeStatus { NotSupported = -40, WaitUpgrade = -30, WaitDownload = -20, DownloadFailure = -5,
                     NeedUpgrade = -3, Unknown = -2, Failure = -1, Success = 101, NotNeeded = 102,
                     UpgradingBase = 200 };
// Stored upgrade states and codes of a local run.
enum StoredState { StoredQueued = 0, StoredUpgrading = 1, StoredFailed = 2, StoredUpgraded = 3 };
constexpr int kCancelledQueued = 20010;
constexpr int kCancelledRunning = 10;
constexpr int kAppUploadMarker = -50;
constexpr int kAppPackageModule = 5;
constexpr int kLocalCommitMs = 5000;
constexpr int kContinueCommitMs = 1000;
constexpr int kProgressKind = 1;
constexpr int kDownloadKind = 5;
constexpr int kUpgradeKind = 6;
constexpr int kNoPackageStep = 4;
constexpr int kCancelledDownload = 5;
constexpr int kUpgradeCountWithoutSettings = 16;

const char *const kCancelIcon = ":/CorvexFunc/Image/Corvex/ic_labelClose.png";
const char *const kConfirmIcon = ":/CorvexFunc/Public/Image/Public/confirm.png";
const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";

// The record of one device for the engine: who it is and how to log in, and the row its reports name.
FileInfo fileInfoOf(const DeviceInfo &record, int row, bool reboot, int restoreType)
{
    FileInfo device;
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

DownloadDevice downloadInfoOf(const DeviceInfo &record, int row, bool reboot, int restoreType)
{
    DownloadDevice device;
    device.id = record.id;
    device.ip = record.ip;
    device.port = record.port;
    device.userName = record.userName;
    device.password = record.password;
    device.firmwareCode = record.firmwareCode;
    device.reboot = reboot;
    device.restoreType = restoreType;
    device.newVersion = record.newVersion;
    device.packageUrl = record.packageUrl;
    device.rowIndex = row;
    return device;
}

bool isWriting(int status)
{
    return status > UpgradingBase && status < UpgradingBase + 100;
}

bool isDownloading(int status)
{
    return status >= 0 && status < 100;
}

} // namespace

// ---- rows ----

int CorvexWidget::upgradeStatus(int row) const
{
    return m_model->index(row, DeviceListModel::ConfigStatusColumn).data(DeviceListModel::StatusCodeRole).toInt();
}

void CorvexWidget::setUpgradeStatus(int row, int status)
{
    m_model->setData(m_model->index(row, DeviceListModel::ConfigStatusColumn), status, DeviceListModel::StatusCodeRole);
}

void CorvexWidget::showCancelPixmap(int row)
{
    const QModelIndex cell = m_model->index(row, DeviceListModel::ConfigStatusColumn);
    m_model->setData(cell, QPixmap(QLatin1String(kCancelIcon)), kalui::PixmapButtonRole1);
    m_model->setData(cell, tr("cancel upgrading"), kalui::PixmapTextRole1);
}

bool CorvexWidget::isRowOnline(int row) const
{
    return m_model->index(row, DeviceListModel::SerialColumn).data(DeviceListModel::OfflineRole).toInt() != 1;
}

QString CorvexWidget::firmwareCodeOf(int row) const
{
    return m_model->index(row, DeviceListModel::ConfigStatusColumn).data(DeviceListModel::FirmwareCodeRole).toString();
}

void CorvexWidget::clearCancelPixmap(int row)
{
    m_model->setData(m_model->index(row, DeviceListModel::ConfigStatusColumn), QVariant(), kalui::PixmapButtonRole1);
}

bool CorvexWidget::isRunRow(int row, const QString &ip, int port) const
{
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const DeviceInfo device = m_model->deviceInfoAt(row);
    return m_model->isChecked(row) && device.ip == ip && device.port == port;
}

int CorvexWidget::firstRowOf(const QString &ip, int port) const
{
    return m_model->firstRowOf(ip, port);
}

void CorvexWidget::holdRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int status = upgradeStatus(row);
        const bool cancellable = m_model->isChecked(row) && isRowOnline(row) && status != NotSupported
            && status != Failure && status != Unknown && status != NotNeeded;
        if (cancellable)
            showCancelPixmap(row);
        else
            clearCancelPixmap(row);
        m_model->setCheckEnabled(row, false);
    }
    m_model->setHeaderData(DeviceListModel::CheckColumn, Qt::Horizontal, false, kalui::HeaderCheckBoxRole);
    m_tableView->SetSortingEnabled(false, 0);
}

void CorvexWidget::releaseRows()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        clearCancelPixmap(row);
        m_model->setCheckEnabled(row, true);
        if (!isRowOnline(row))
            continue;
        const int status = upgradeStatus(row);
        if (status == WaitUpgrade)
            setUpgradeStatus(row, Failure);
        else if (status == WaitDownload)
            setUpgradeStatus(row, DownloadFailure);
    }
    m_model->setHeaderData(DeviceListModel::CheckColumn, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
    m_tableView->SetSortingEnabled(true, 0);
}

// ---- counters ----

void CorvexWidget::resetUpgradeCounters()
{
    QMutexLocker lock(&m_runMutex);
    m_upgradeTotal = 0;
    m_upgradeSucceeded = 0;
    m_upgradeFailed = 0;
    m_endedRows.clear();
}

bool CorvexWidget::countRowEnd(int row, bool succeeded)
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

void CorvexWidget::sendUpgradeProgress(bool commitWhenDone)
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
    const int progress = qMin(100, (failed + succeeded) * 100 / total);
    emit signalBatchProgressResult(kProgressKind, progress, total, succeeded, failed);
    if (progress < 100)
        return;
    m_upgradeManager->deleteTasks();
    if (commitWhenDone)
        commitLocalRun();
}

void CorvexWidget::commitLocalRun()
{
    // The timer runs exactly while this page holds the local run's open transaction.
    if (!m_commitTimer.isActive())
        return;
    m_commitTimer.stop();
    DatabaseHandler::instance()->commit();
}

// ---- start ----

void CorvexWidget::initUpgradeConnections()
{
    Rolvane::registerDownloadInfo();
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadProgress, this,
                                 &CorvexWidget::onDownloadProgress));
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadError, this,
                                 &CorvexWidget::onDownloadError));
    CORVEX_CHECK_CONNECT(connect(m_downloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadSuccess, this,
                                 &CorvexWidget::onDownloadSuccess));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalUpgradeProgress, this,
                                 &CorvexWidget::onUpgradeProgress));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalUpgradeResult, this,
                                 &CorvexWidget::onUpgradeResult));
    CORVEX_CHECK_CONNECT(connect(m_upgradeManager, &Rolvane::UpgradeManager::signalTaskState, this,
                                 &CorvexWidget::onUpgradeTaskState));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalUpgradeProgress, this,
                                 &CorvexWidget::onUpgradeProgressInFastConfig));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalUpgradeResult, this,
                                 &CorvexWidget::onInFastConfigUpgradeResult));
    CORVEX_CHECK_CONNECT(connect(m_fastUpgradeManager, &Rolvane::UpgradeManager::signalTaskState, this,
                                 &CorvexWidget::onUpgradeTaskStateInFastConfig));
    // A failed package download of the one-key step ends its devices here: the engine sends nothing else for them.
    CORVEX_CHECK_CONNECT(connect(m_fastDownloadUpgradeMode, &Rolvane::DownLoadUpgradeMode::signalDownloadError,
                                 this, &CorvexWidget::onFastConfigDownloadError));
    CORVEX_CHECK_CONNECT(connect(&m_commitTimer, &QTimer::timeout, this, [] {
        DatabaseHandler::instance()->commit();
        DatabaseHandler::instance()->transaction();
    }));
}

void CorvexWidget::startUpgrade(int method, const QString &path, int restoreType, bool reboot,
                                bool deleteAfterUpgrade, int maxUpgradeCount, int moduleType, int moduleNumber)
{
    // The delete-after choice is accepted but no page run acts on it.
    Q_UNUSED(deleteAfterUpgrade)
    m_localRun = path.isEmpty();
    m_upgradeManager->setExecUpgradeNumber(maxUpgradeCount);
    emit signalNeedCover();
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

void CorvexWidget::startFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                    int moduleNumber)
{
    DatabaseHandler::instance()->setAllUpgradeState();
    DatabaseHandler::instance()->setAllErrorCode();
    QVector<FileInfo> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row))
            continue;
        const DeviceInfo record = m_model->deviceInfoAt(row);
        FileInfo device = fileInfoOf(record, row, reboot, restoreType);
        device.deviceClass = record.deviceClass;
        device.filePath = path;
        device.moduleType = moduleType;
        device.moduleNumber = moduleNumber;
        devices.append(device);
        m_runRows.append(row);
        m_model->setData(m_model->index(row, DeviceListModel::ConfigStatusColumn),
                         moduleType == kAppPackageModule ? kAppUploadMarker : 0, DeviceListModel::AppUploadRole);
        setUpgradeStatus(row, WaitUpgrade);
    }
    {
        QMutexLocker lock(&m_runMutex);
        m_upgradeTotal = devices.size();
    }
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    setToolBarVisible(false);
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
}

void CorvexWidget::startLocalUpgrade(bool reboot, int restoreType)
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    QVector<FileInfo> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row))
            continue;
        const DeviceInfo record = m_model->deviceInfoAt(row);
        devices.append(fileInfoOf(record, row, reboot, restoreType));
        m_runRows.append(row);
        setUpgradeStatus(row, WaitUpgrade);
        if (m_localRun)
            database->setUpgradeState(record.ip, record.port, StoredQueued);
    }
    database->commit();
    {
        QMutexLocker lock(&m_runMutex);
        m_upgradeTotal = devices.size();
    }
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    setLocalPackages();
    setToolBarVisible(false);
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
    // Only a run with devices keeps a transaction open.
    database->transaction();
    m_commitTimer.start(kLocalCommitMs);
}

void CorvexWidget::setLocalPackages()
{
    // The package of each device of a local run, by the firmware code the device names when its turn comes (a
    // resumed run knows no codes, and an upgrade may change them), from the package table the local folder check
    // stored. The lookup runs on an engine thread: it reads only this copy.
    QMap<QString, QString> byCode;
    if (!DatabaseHandler::instance()->getUpdateFilePaths(byCode))
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: the package table cannot be read: %1")
                                     .arg(DatabaseHandler::instance()->lastError()));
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

void CorvexWidget::startOnlineUpgrade(const QString &path, bool reboot, int restoreType)
{
    DatabaseHandler::instance()->setAllUpgradeState();
    DatabaseHandler::instance()->setAllErrorCode();
    if (!checkUpgrade())
        return;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const int status = upgradeStatus(row);
        if (status == Unknown || status == NotNeeded)
            m_model->setData(m_model->index(row, DeviceListModel::CheckColumn), Qt::Unchecked, Qt::CheckStateRole);
    }
    m_runRows.clear();
    QVector<DownloadDevice> devices;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (!m_model->isChecked(row)
            || upgradeStatus(row) != NeedUpgrade)
            continue;
        devices.append(downloadInfoOf(m_model->deviceInfoAt(row), row, reboot, restoreType));
        m_runRows.append(row);
        setUpgradeStatus(row, WaitDownload);
    }
    startDownloads(m_upgradeManager, m_downloadUpgradeMode, devices, path);
}

void CorvexWidget::startDownloads(Rolvane::UpgradeManager *manager, Rolvane::DownLoadUpgradeMode *mode,
                                  const QVector<Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo> &devices,
                                  const QString &path)
{
    {
        QMutexLocker lock(&m_runMutex);
        m_upgradeTotal = devices.size();
    }
    if (devices.isEmpty())
        return;
    setToolBarVisible(false);
    mode->setPackageServerAdd(m_packageServer);
    mode->setDeviceInfo(devices, path);
    manager->stop();
    manager->addUpgradeMode(mode);
    manager->start();
}

bool CorvexWidget::checkUpgrade()
{
    // Without a package server every row would end "Unknown?" with nothing said.
    if (m_packageServer.trimmed().isEmpty()) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                      tr("No package server is configured: the devices cannot be checked for new "
                                         "firmware."),
                                      this);
        return false;
    }
    emit signalNeedCover();
    QCoreApplication::processEvents();
    const QVector<DeviceInfo> devices = tickedRowsToReread();
    // A check of no device would never end.
    if (devices.isEmpty()) {
        emit signalDisCover();
        return false;
    }
    m_adding = false;
    m_refreshing = true;
    runImporter(devices, true, true);
    tellUncheckedRows();
    return true;
}

void CorvexWidget::tellUncheckedRows()
{
    int unchecked = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isChecked(row)
            && upgradeStatus(row) == Unknown)
            ++unchecked;
    }
    if (unchecked == 0)
        return;
    TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                  tr("%1 of the ticked devices could not be checked for new firmware: the package "
                                     "server did not answer or their firmware code could not be read.")
                                      .arg(unchecked),
                                  this);
}

// ---- engine reports ----

void CorvexWidget::onUpgradeProgress(int row, QString ip, int port, int percent)
{
    if (percent == 0 || !isRunRow(row, ip, port))
        return;
    const int status = upgradeStatus(row);
    if (status == Failure || status == Success)
        return;
    if (m_localRun && status == WaitUpgrade)
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredUpgrading);
    // 100 % of the write still waits for the end report: the row stays in the running range.
    setUpgradeStatus(row, UpgradingBase + qBound(1, percent, 99));
}

void CorvexWidget::onUpgradeResult(int row, QString ip, int port, int step, int code)
{
    if (!m_upgrading || !isRunRow(row, ip, port))
        return;
    setUpgradeStatus(row, Failure);
    clearCancelPixmap(row);
    if (m_localRun) {
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredFailed);
        DatabaseHandler::instance()->setErrorCode(ip, port, code);
    } else {
        emit signalShowError(ip, port, kUpgradeKind, step, -1, code);
    }
    countRowEnd(row, false);
    sendUpgradeProgress(true);
}

void CorvexWidget::onUpgradeTaskState(int row, QString ip, int port, bool succeeded)
{
    if (!succeeded)
        return;
    if (row >= 0 && row < m_model->rowCount() && m_model->deviceInfoAt(row).ip == ip
        && m_model->deviceInfoAt(row).port == port) {
        setUpgradeStatus(row, Success);
        clearCancelPixmap(row);
        if (m_localRun) {
            DatabaseHandler::instance()->setUpgradeState(ip, port, StoredUpgraded);
            DatabaseHandler::instance()->setErrorCode(ip, port, 0);
        }
        countRowEnd(row, true);
    }
    sendUpgradeProgress(true);
}

void CorvexWidget::onDownloadProgress(const QString &url, const QString &filePath, const DownloadInfo &info,
                                      qint64 received, qint64 total)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    const int percent = total > 0 ? int(received * 100 / total) : 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int status = upgradeStatus(row);
        if (m_model->isChecked(row) && firmwareCodeOf(row) == info.code
            && status != DownloadFailure && status != NotNeeded)
            setUpgradeStatus(row, percent);
    }
}

void CorvexWidget::onDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row) || firmwareCodeOf(row) != info.code || upgradeStatus(row) == DownloadFailure)
            continue;
        const DeviceInfo device = m_model->deviceInfoAt(row);
        setUpgradeStatus(row, DownloadFailure);
        clearCancelPixmap(row);
        emit signalShowError(device.ip, device.port, kDownloadKind, -1, -1, error);
        countRowEnd(row, false);
    }
    sendUpgradeProgress(false);
}

void CorvexWidget::onDownloadSuccess(const QString &url, const QString &filePath, const DownloadInfo &info)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (int row = 0; row < m_model->rowCount(); ++row) {
        bool ended = false;
        {
            QMutexLocker lock(&m_runMutex);
            ended = m_endedRows.contains(row);
        }
        // A row cancelled while its package came down stays cancelled.
        if (!ended && m_model->isChecked(row) && firmwareCodeOf(row) == info.code)
            setUpgradeStatus(row, WaitUpgrade);
    }
}

// ---- stop, close, cancel ----

void CorvexWidget::onStopUpgrade()
{
    m_upgrading = false;
    setFastConfigFlag(false);
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    for (int row : qAsConst(m_runRows)) {
        if (row >= m_model->rowCount())
            continue;
        const DeviceInfo shown = m_model->deviceInfoAt(row);
        const QString ip = shown.ip;
        const int port = shown.port;
        const int status = upgradeStatus(row);
        int code = 0;
        if (status == WaitUpgrade)
            code = kCancelledQueued;
        else if (status == WaitDownload || isWriting(status) || (status > 0 && status < 100))
            code = kCancelledRunning;
        else
            continue;
        setUpgradeStatus(row, Failure);
        if (m_localRun) {
            database->setUpgradeState(ip, port, StoredFailed);
            database->setErrorCode(ip, port, code);
        }
    }
    database->commit();
    m_upgradeManager->stop();
    m_fastUpgradeManager->stop();
    emit signalShowHideProgressWidget(false);
    emit signalIsUpgrade(false);
    resetUpgradeCounters();
    releaseRows();
    commitLocalRun();
    setToolBarVisible(true);
}

void CorvexWidget::onCloseUpgrade()
{
    releaseRows();
    resetUpgradeCounters();
    m_upgrading = false;
    m_upgradeManager->stop();
    commitLocalRun();
    emit signalIsUpgrade(false);
}

void CorvexWidget::cancelRowUpgrade(int row)
{
    if (!m_upgrading)
        return;
    if (TipDialogWithButtom::showConfirm(QLatin1String(kConfirmIcon), tr("Are you sure to cancel upgrade"), this)
        != 1)
        return;
    const DeviceInfo device = m_model->deviceInfoAt(row);
    const QString ip = device.ip.trimmed();
    const int port = device.port;
    const int status = upgradeStatus(row);
    const bool queued = status == WaitUpgrade;
    if (queued || isWriting(status)) {
        m_upgradeManager->stop(ip, port);
        setUpgradeStatus(row, Failure);
    } else if (status == WaitDownload || isDownloading(status)) {
        m_upgradeManager->stop(ip, port);
        setUpgradeStatus(row, DownloadFailure);
        emit signalShowError(ip, port, kDownloadKind, -1, -1, kCancelledDownload);
    } else {
        return;
    }
    clearCancelPixmap(row);
    // A cancelled device of a local run is stored as stopped, so a restart does not offer it again.
    if (m_localRun) {
        DatabaseHandler::instance()->setUpgradeState(ip, port, StoredFailed);
        DatabaseHandler::instance()->setErrorCode(ip, port, queued ? kCancelledQueued : kCancelledRunning);
    }
    countRowEnd(row, false);
    sendUpgradeProgress(true);
}

// ---- local runs across restarts ----

void CorvexWidget::offerInterruptedUpgrade()
{
    ConfigToolSettings settings;
    const bool loaded = settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    m_upgradeManager->setExecUpgradeNumber(loaded ? settings.getUpgradeThread() : kUpgradeCountWithoutSettings);

    // The fill ticked every device of a stored run and gave it its stored state.
    int total = 0;
    int succeeded = 0;
    int failed = 0;
    QVector<int> rows;
    QSet<int> ended;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row))
            continue;
        rows.append(row);
        switch (upgradeStatus(row)) {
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
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->setCheckEnabled(row, false);
    m_runRows = rows;
    m_model->setHeaderData(DeviceListModel::CheckColumn, Qt::Horizontal, false, kalui::HeaderCheckBoxRole);
    m_tableView->SetSortingEnabled(false, 0);
}

void CorvexWidget::continueUpgrade()
{
    QVector<FileInfo> devices;
    QVector<int> rows;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row)
            || upgradeStatus(row) != WaitUpgrade)
            continue;
        devices.append(fileInfoOf(m_model->deviceInfoAt(row), row, false, 0));
        rows.append(row);
    }
    // A continuation without a waiting device starts nothing, not even the commit timer.
    m_fileUpgradeMode->setDeviceInfo(devices);
    if (devices.isEmpty())
        return;
    m_localRun = true;
    for (int row : qAsConst(rows)) {
        showCancelPixmap(row);
    }
    setLocalPackages();
    DatabaseHandler::instance()->transaction();
    m_commitTimer.start(kContinueCommitMs);
    m_upgradeManager->stop();
    m_upgradeManager->setLocalUpgrade(true);
    m_upgradeManager->setUpgradeTimePeriod(loadUpgradeTimePeriods());
    m_upgradeManager->addUpgradeMode(m_fileUpgradeMode);
    m_upgradeManager->start();
}

// ---- time windows, report, reset ----

QVector<Vornith::ThreadManager::UpgradePeriodTime> CorvexWidget::loadUpgradeTimePeriods() const
{
    QVector<Vornith::ThreadManager::UpgradePeriodTime> periods;
    for (const UpdateTimeConfigItem &item :
         readUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml"))))
        periods.append({item.beginTime, item.endTime});
    return periods;
}

void CorvexWidget::setUpgradeClock(const Vornith::ThreadManager::Clock &clock)
{
    m_upgradeManager->setClock(clock);
}

void CorvexWidget::setUpgradeTimePeriod(const QVector<UpdateTimeConfigItem> &periods)
{
    if (!m_localRun)
        return;
    QVector<Vornith::ThreadManager::UpgradePeriodTime> windows;
    for (const UpdateTimeConfigItem &item : periods)
        windows.append({item.beginTime, item.endTime});
    m_upgradeManager->setUpgradeTimePeriod(windows);
}

void CorvexWidget::getUpgradeResult(QVector<UpgradeReportInfo> *results)
{
    if (!results)
        return;
    QVector<DeviceInfo> records;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->isChecked(row))
            records.append(m_model->deviceInfoAt(row));
    }
    // The worker reads the database: the local run's open writes go in first, so it need not wait for them.
    if (m_commitTimer.isActive())
        DatabaseHandler::instance()->commit();
    QScopedPointer<kalui::ChaseImageDialog> spinner(createSpinner());
    CORVEX_CHECK_CONNECT(connect(this, &CorvexWidget::signalStopChase, spinner.data(),
                                 &kalui::ChaseImageDialog::OnImmediatelyStopChase));
    QFuture<QVector<UpgradeReportInfo>> job = QtConcurrent::run([this, records] {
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
            if (DatabaseHandler::instance()->getErrorCode(record.ip, record.port, code)) {
                info.errorCode = code;
                info.succeeded = code == 0;
            }
            rows.append(info);
        }
        emit signalStopChase();
        return rows;
    });
    kalui::ExecModal(spinner.data());
    *results += job.result();
}

void CorvexWidget::resetUpgradeState()
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (!m_model->isChecked(row))
            continue;
        const DeviceInfo device = m_model->deviceInfoAt(row);
        database->setUpgradeStateAndErrorCode(device.ip, device.port);
        setUpgradeStatus(row, Unknown);
    }
    database->commit();
    m_tableView->GetTableView()->viewport()->update();
}

// ---- the one-key upgrade step ----

bool CorvexWidget::startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot,
                                          int restoreType, int moduleType, int moduleNumber, bool deleteAfterUpgrade)
{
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

void CorvexWidget::startFastConfigFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                              int moduleNumber)
{
    QVector<FileInfo> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const DeviceInfo shown = m_model->deviceInfoAt(row);
        const QString ip = shown.ip;
        const int port = shown.port;
        const auto added = std::find_if(m_addedDevices.cbegin(), m_addedDevices.cend(), [&](const DeviceInfo &d) {
            return d.ip == ip && d.port == port;
        });
        if (added == m_addedDevices.cend())
            continue;
        FileInfo device;
        device.ip = added->ip;
        device.port = added->port;
        device.userName = added->userName;
        device.password = added->password;
        device.deviceClass = m_model->deviceInfoAt(row).deviceClass;
        device.filePath = path;
        device.reboot = reboot;
        device.restoreType = restoreType;
        device.rowIndex = row;
        device.moduleType = moduleType;
        device.moduleNumber = moduleNumber;
        devices.append(device);
        setUpgradeStatus(row, WaitUpgrade);
    }
    {
        QMutexLocker lock(&m_runMutex);
        m_upgradeTotal = devices.size();
    }
    // Always replaced, so a later run never upgrades an earlier run's devices.
    m_fastFileUpgradeMode->setDeviceInfo(devices);
    m_fastUpgradeManager->stop();
    if (devices.isEmpty())
        return;
    m_fastUpgradeManager->addUpgradeMode(m_fastFileUpgradeMode);
    m_fastUpgradeManager->start();
}

void CorvexWidget::startFastConfigOnlineUpgrade(const QString &path, bool reboot, int restoreType)
{
    // Only the one-key run's own devices: other rows keep their ticks and are never upgraded here.
    QVector<DownloadDevice> devices;
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        const DeviceInfo shown = m_model->deviceInfoAt(row);
        const QString ip = shown.ip;
        const int port = shown.port;
        const bool added = std::any_of(m_addedDevices.cbegin(), m_addedDevices.cend(),
                                       [&](const DeviceInfo &d) { return d.ip == ip && d.port == port; });
        if (!added)
            continue;
        const int status = upgradeStatus(row);
        if (status == Unknown || status == NotNeeded) {
            // Ends not upgraded, with the reason in the error list.
            emit signalShowError(ip, port, kUpgradeKind, kNoPackageStep, -1, noPackageCode(status));
            emit signalFastConfigFinished(ip, port, false);
            continue;
        }
        if (status != NeedUpgrade)
            continue;
        devices.append(downloadInfoOf(m_model->deviceInfoAt(row), row, reboot, restoreType));
        setUpgradeStatus(row, WaitDownload);
    }
    startDownloads(m_fastUpgradeManager, m_fastDownloadUpgradeMode, devices, path);
}

int CorvexWidget::noPackageCode(int status) const
{
    if (status == NotNeeded)
        return CodeNoNewerPackage;
    return m_packageServer.trimmed().isEmpty() ? CodeNoPackageServer : CodePackageNotChecked;
}

void CorvexWidget::onUpgradeProgressInFastConfig(int row, QString ip, int port, int percent)
{
    Q_UNUSED(row)
    const int found = firstRowOf(ip, port);
    if (percent == 0 || found < 0)
        return;
    const int status = upgradeStatus(found);
    if (status != Failure && status != Success)
        setUpgradeStatus(found, UpgradingBase + qBound(1, percent, 99));
    m_tableView->GetTableView()->viewport()->update();
}

void CorvexWidget::onInFastConfigUpgradeResult(int row, QString ip, int port, int step, int code)
{
    Q_UNUSED(row)
    const int found = firstRowOf(ip, port);
    emit signalShowError(ip, port, kUpgradeKind, step, -1, code);
    if (found < 0 || upgradeStatus(found) != Failure) {
        if (found >= 0) {
            setUpgradeStatus(found, Failure);
            clearCancelPixmap(found);
        }
        emit signalFastConfigFinished(ip, port, false);
    }
    m_tableView->GetTableView()->viewport()->update();
}

void CorvexWidget::onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded)
{
    Q_UNUSED(row)
    if (!succeeded)
        return;
    const int found = firstRowOf(ip, port);
    if (found >= 0) {
        setUpgradeStatus(found, Success);
        clearCancelPixmap(found);
        if (m_fastConfigDeleteAfterUpgrade)
            removeFastConfigDevice(found, 5);
    }
    emit signalFastConfigFinished(ip, port, true);
    m_tableView->GetTableView()->viewport()->update();
}

void CorvexWidget::onFastConfigDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info,
                                             int error)
{
    Q_UNUSED(url)
    Q_UNUSED(filePath)
    for (const DeviceInfo &device : qAsConst(m_addedDevices)) {
        const int row = firstRowOf(device.ip, device.port);
        if (row < 0 || upgradeStatus(row) == DownloadFailure
            || firmwareCodeOf(row) != info.code)
            continue;
        setUpgradeStatus(row, DownloadFailure);
        emit signalShowError(device.ip, device.port, kDownloadKind, -1, -1, error);
        emit signalFastConfigFinished(device.ip, device.port, false);
    }
}

} // namespace CorvexPlugin
