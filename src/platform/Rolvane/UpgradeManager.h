#pragma once

#include "DeviceReflectEntry.h"
#include "RolvaneGlobal.h"

#include "Vornith/ThreadManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

namespace Rolvane {

class UpgradeMode;
class UpgradeTask;

// Runs the devices of its modes, at most setExecUpgradeNumber at once, each start also taking a place in the
// process-wide login budget. Every device ends with exactly one report: signalTaskState (true) on success or
// signalUpgradeResult on failure; a device whose package download failed ends with the download mode's
// signalDownloadError instead. After stop() nothing more is reported for the stopped devices. Reports carry the
// row given in the device's record. Use from one thread (the GUI thread); reports arrive on it.
//
// Local mode: devices start only inside a daily window {start, end}, both ends inclusive. A window whose start
// lies after its end (one passing midnight) never holds: split such a window at midnight. No window at all means
// always allowed.
class ROLVANE_EXPORT UpgradeManager : public QObject
{
    Q_OBJECT

public:
    // Results of signalUpgradeResult besides device SDK errors: 20000 + an upgrade state (20003 upgrade failed,
    // 20004 disconnected, 20006 flash write failed, 20007 package type, 20008 package version, 20009 no file,
    // 20011 the device runs another version than the image's after its reboot).
    static const int cCanceled = 20010;

    explicit UpgradeManager(QObject *parent = nullptr);
    ~UpgradeManager() override;

    // Worker threads.
    void init(int threads);
    // Devices upgraded at once; below 1 counts as 10.
    void setExecUpgradeNumber(int count);
    void loadExactReflectTable(const DeviceReflectEntryMap &byTypeName, const DeviceReflectEntryMap &exact);

    void setLocalUpgrade(bool local);
    void setUpgradeTimePeriod(const QVector<Vornith::ThreadManager::UpgradePeriodTime> &periods);
    // The time of day the windows are checked against (tests).
    void setClock(const Vornith::ThreadManager::Clock &clock);

    void addUpgradeMode(UpgradeMode *mode);
    // Takes the devices of every added mode and starts them. False when there is nothing to run or no init.
    bool start();
    // Stops every device of this manager and forgets the modes; waits for running devices to let go.
    void stop();
    // Stops one device (the row's cancel); it reports nothing more.
    void stop(const QString &ip, int port);
    // Releases the tasks that have ended. Safe inside a report slot.
    void deleteTasks();

    // Devices started or waiting and not yet ended.
    int pendingCount() const;

signals:
    void signalUpgradeProgress(int row, QString ip, int port, int percent);
    void signalUpgradeResult(int row, QString ip, int port, int step, int code);
    void signalTaskState(int row, QString ip, int port, bool succeeded);

private slots:
    void onTaskProgress(int percent);
    void onTaskFailed(int step, int code);
    void onTaskSucceeded();
    void onTaskFinished(Vornith::Task *task);
    void onPoolFinished();

private:
    // The sending task when it may still report, else null.
    UpgradeTask *reportingTask() const;
    void applyWindows();

    Vornith::ThreadManager m_pool;
    QList<UpgradeMode *> m_modes;
    QList<UpgradeTask *> m_tasks;    // every task not yet released
    QList<UpgradeTask *> m_ended;    // tasks that have reported or were stopped
    QList<UpgradeTask *> m_finished; // tasks whose worker has let go
    bool m_local = false;
    bool m_restartWhenIdle = false;
    int m_execNumber = 0;
    QVector<Vornith::ThreadManager::UpgradePeriodTime> m_periods;
    DeviceReflectEntryMap m_byTypeName;
    DeviceReflectEntryMap m_exact;
};

} // namespace Rolvane
