#pragma once

#include "Common/UpdateTimeConfig.h"

#include "Rolvane/DownLoadUpgradeMode.h"
#include "Rolvane/DownloadInfo.h"
#include "Vornith/ThreadManager.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

namespace Rolvane {
class FileUpgradeMode;
class UpgradeManager;
} // namespace Rolvane

namespace CorvexPlugin {

class UpgradeRowTable;

// The batch page's firmware upgrade runs. Owns both upgrade engines (the page's own and the one-key run's, each
// with its file and download modes), the run's rows and the rows already ended, the counters the progress strip
// shows (under one mutex), and the open database transaction of a local run with its commit timer. Turns the
// engines' reports into row states, counters, error rows and stored states. Reaches the table only through
// UpgradeRowTable, so a run can be driven over a plain list. Lives on the GUI thread; the engines report there.
//
// Methods: 0 online, 1 file, 2 directory (starts nothing), 3 spare (as file), 4 local inside the daily windows
// (path empty), 5 module, 6 application upload.
class PageUpgradeRun : public QObject
{
    Q_OBJECT

public:
    // parallelCount: devices the page's engine upgrades at once until a run sets its own.
    PageUpgradeRun(std::unique_ptr<UpgradeRowTable> rows, const QString &packageServer, int parallelCount,
                   QObject *parent = nullptr);
    ~PageUpgradeRun() override;

    QString packageServer() const { return m_packageServer; }
    void setCheckOnlineUpgrade(bool check) { m_checkOnlineUpgrade = check; }
    bool checkOnlineUpgrade() const { return m_checkOnlineUpgrade; }
    bool isUpgrading() const { return m_upgrading; }

    // The page's run over the ticked rows; the rows stay held until the run ends, stops or is closed.
    void startUpgrade(int method, const QString &path, int restoreType, bool reboot, bool deleteAfterUpgrade,
                      int maxUpgradeCount, int moduleType, int moduleNumber);
    // Shows a local run found unfinished at start-up (the fill ticked its devices and gave them their stored
    // states) as running, with its figures, until it is continued, stopped or closed.
    void offerInterruptedUpgrade();
    // Resumes that run: the devices still queued.
    void continueUpgrade();
    // Cancels the device of one row of the run (its cancel button, confirmed); the row ends failed, once.
    void cancelRow(int row);
    void setUpgradeTimePeriod(const QVector<UpdateTimeConfigItem> &periods);
    void setUpgradeClock(const Vornith::ThreadManager::Clock &clock);
    // Every ticked row's stored result cleared and its state unknown.
    void resetUpgradeState();
    void resetUpgradeCounters();
    // Ticked rows the last check could not check for new firmware.
    int uncheckedRowCount() const;

    // The one-key upgrade step on the second engine, for the devices the one-key run added; false when the
    // method upgrades nothing (only 0, 1, 3 and 5 do).
    bool startFastConfigUpgrade(int method, const QString &path, int parallelCount, bool reboot, int restoreType,
                                int moduleType, int moduleNumber, bool deleteAfterUpgrade);
    // Why a device of the one-key run could not be checked for a package (the package server's error, or
    // CodeFirmwareCodeUnread): its row of the online step names this one cause. Forgotten when the step starts.
    void setPackageCheckCause(const QString &ip, int port, int code);
    // A one-key run begins: causes of an earlier run, whose online step never came, are no longer true.
    void forgetPackageCheckCauses() { m_packageCheckCauses.clear(); }

    // A local run keeps a transaction open while it runs, committed by its timer.
    bool hasOpenTransaction() const { return m_commitTimer.isActive(); }
    // Ends the local run's transaction, committing its writes (nothing when none is open).
    void commitLocalRun();
    // Commits the local run's writes so far, for a reader on another thread.
    void commitOpenWrites();

signals:
    void signalNeedCover();
    void signalDisCover();
    void signalShowHideProgressWidget(bool show);
    void signalBatchProgressResult(int kind, int percent, int total, int succeeded, int failed);
    void signalIsUpgrade(bool upgrading);
    void signalSetContinueUpgradeBtnVisible(bool visible);
    void signalShowError(QString ip, int port, int mainType, int subType, int channelNumber, int error);
    // A device of the one-key step has ended.
    void signalFastConfigFinished(QString ip, int port, bool ok);

public slots:
    // The progress strip's stop and close.
    void onStopUpgrade();
    void onCloseUpgrade();
    // The engines' reports.
    void onDownloadProgress(const QString &url, const QString &filePath, const DownloadInfo &info, qint64 received,
                            qint64 total);
    void onDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error);
    void onDownloadSuccess(const QString &url, const QString &filePath, const DownloadInfo &info);
    void onUpgradeProgress(int row, QString ip, int port, int percent);
    void onUpgradeResult(int row, QString ip, int port, int step, int code);
    void onUpgradeTaskState(int row, QString ip, int port, bool succeeded);
    void onUpgradeProgressInFastConfig(int row, QString ip, int port, int percent);
    void onInFastConfigUpgradeResult(int row, QString ip, int port, int step, int code);
    void onUpgradeTaskStateInFastConfig(int row, QString ip, int port, bool succeeded);
    void onFastConfigDownloadError(const QString &url, const QString &filePath, const DownloadInfo &info, int error);

private:
    void initConnections();
    void startFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType, int moduleNumber);
    void startLocalUpgrade(bool reboot, int restoreType);
    void startOnlineUpgrade(const QString &path, bool reboot, int restoreType);
    // Sets the run's total and starts the package downloads and upgrades of an online run when there are devices.
    void startDownloads(Rolvane::UpgradeManager *manager, Rolvane::DownLoadUpgradeMode *mode,
                        const QVector<Rolvane::DownLoadUpgradeMode::DownLoadUpgradeInfo> &devices, const QString &path);
    void startFastConfigFileUpgrade(const QString &path, bool reboot, int restoreType, int moduleType,
                                    int moduleNumber);
    void startFastConfigOnlineUpgrade(const QString &path, bool reboot, int restoreType);
    // The error code that says why a device of status -2 (not checked) or 102 (nothing newer) gets no package.
    int noPackageCode(int status) const;
    // The one row of a one-key device that the online step does not upgrade.
    void reportNoPackage(const QString &ip, int port, int status);
    QVector<Vornith::ThreadManager::UpgradePeriodTime> loadUpgradeTimePeriods() const;
    void setLocalPackages();
    void setTotal(int total);
    void holdRows();
    void releaseRows();
    bool isRunRow(int row, const QString &ip, int port) const;
    bool hasEnded(int row);
    // Counts a row's first end in the run (failed or succeeded) and sends the figures; false when it had ended.
    bool countRowEnd(int row, bool succeeded);
    void sendUpgradeProgress(bool commitWhenDone);

    std::unique_ptr<UpgradeRowTable> m_rows;
    // The page's engine and the one-key run's, each with its modes.
    Rolvane::UpgradeManager *m_upgradeManager = nullptr;
    Rolvane::FileUpgradeMode *m_fileUpgradeMode = nullptr;
    Rolvane::DownLoadUpgradeMode *m_downloadUpgradeMode = nullptr;
    Rolvane::UpgradeManager *m_fastUpgradeManager = nullptr;
    Rolvane::FileUpgradeMode *m_fastFileUpgradeMode = nullptr;
    Rolvane::DownLoadUpgradeMode *m_fastDownloadUpgradeMode = nullptr;
    QString m_packageServer;
    bool m_upgrading = false;
    bool m_localRun = false;
    bool m_checkOnlineUpgrade = false;
    bool m_fastConfigDeleteAfterUpgrade = false;
    QHash<QString, int> m_packageCheckCauses;

    // The counters under the run mutex, the rows of the run and those already counted, and the commit timer of a
    // local run's open transaction.
    QMutex m_runMutex;
    int m_upgradeTotal = 0;
    int m_upgradeSucceeded = 0;
    int m_upgradeFailed = 0;
    QVector<int> m_runRows;
    QSet<int> m_endedRows;
    QTimer m_commitTimer;
};

} // namespace CorvexPlugin
