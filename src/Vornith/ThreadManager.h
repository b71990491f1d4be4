#pragma once

#include "VornithGlobal.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTime>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace Vornith {

class Task;
class TaskThread;

// Process-wide budget of device logins in use: the most tasks that may be started by thread managers and not
// yet reported finished. Every manager's dispatcher takes one place per start and gives it back on finish.
extern VORNITH_EXPORT const int cNetSdkMaxConnectedNum;
extern VORNITH_EXPORT int gNumUsedUserIdCount;
extern VORNITH_EXPORT QMutex gNumUsedUserIdCountMutex;
extern VORNITH_EXPORT QWaitCondition gUserIdEmpty;

// Runs queued tasks first in first out on a fixed set of TaskThread workers. Each start passes three gates:
// a free worker among the first run-number workers, an optional daily time window and the login budget.
// Starts are paced at one per 100 ms. The dispatcher is this QThread's body.
//
// Use from one owner thread (normally the GUI thread): init, optionally setRunNumber, connect
// signalOneTaskFinished, addTask, start. To cancel: stop, waitFinish, clearTask. The manager never deletes a
// task; the receiver of signalOneTaskFinished does. Stop and wait for the manager before destroying it.
class VORNITH_EXPORT ThreadManager : public QThread
{
    Q_OBJECT

public:
    // One daily window, both ends inclusive, within one day: a window whose start lies after its end never holds.
    struct UpgradePeriodTime
    {
        QTime startTime;
        QTime endTime;
    };

    // Time of day used by the window check; replaceable so the check can be driven without waiting for the clock.
    using Clock = std::function<QTime()>;

    // A manager without workers: call init() before start().
    ThreadManager();
    // Ends a manager still dispatching, deletes the workers and gives back its logins; queued tasks stay their
    // owners'.
    ~ThreadManager() override;

    // Appends n workers behind the existing ones; thread count and run number become n.
    void init(int n);
    // Deletes every worker. Only while no worker runs. Until the next init, start() refuses.
    void unInit();
    // True between init() and unInit().
    bool isInit() const;

    // Run number = n, cut to the thread count.
    void setRunNumber(int n);

    // Appends to the queue; a null task is refused.
    void addTask(Task* task);
    void addTask(const QVector<Task*>& tasks);
    // Empties the queue; the removed tasks stay their owner's.
    void clearTask();

    // False when not initialised or the dispatcher still runs.
    bool start();
    // Stops dispatching, asks running tasks to stop and waits for their workers. Gives back the logins this
    // manager holds. Leaves the queue and the dispatcher thread to clearTask and waitFinish.
    void stop();
    // Waits for every running worker, then for the dispatcher. Call after stop().
    void waitFinish();

    // Starts only within one of these daily windows; an empty list lifts the limit.
    void setUpgradePeriodTime(const QVector<UpgradePeriodTime>& periods);

    // Replaces the time of day the window check reads (the system clock by default).
    void setClock(const Clock& clock);

signals:
    // Once per finished task, in the owner's thread, after its login place has been given back.
    void signalOneTaskFinished(Task* task);

protected:
    void run() override;
    // Waits for every running worker.
    void wait();

private slots:
    void onFinishTask(Task* task);

private:
    TaskThread* getIdleThread();
    bool waitForUpgradeTime();
    bool waitForLogin();
    bool dispatch(Task* task, TaskThread* worker);
    QList<TaskThread*> threadsSnapshot() const;
    // Gives back every login this manager still holds.
    void giveBackLogins();

    void startUpgradeTimeCheck();
    void endUpgradeTimeCheckLocked();
    void stopUpgradeTimeCheck();
    void restartUpgradeTimeCheck();
    void checkUpgradeTime();
    bool isInUpgradePeriod(const QVector<UpgradePeriodTime>& periods) const;

    bool m_isInit;
    // Guards the worker list against init() while the dispatcher looks for an idle worker.
    mutable QMutex m_threadsMutex;
    QList<TaskThread*> m_threads;
    int m_threadCount;
    std::atomic<int> m_runNumber;
    std::atomic<bool> m_stop;
    QMutex m_taskMutex;
    QList<Task*> m_tasks;
    QVector<UpgradePeriodTime> m_upgradePeriods;
    mutable QMutex m_periodsMutex;
    QWaitCondition m_inUpgradeTimeWaitCondition;
    QMutex m_upgradePeriodTimeMutex;
    bool m_inUpgradeTime;
    QFuture<void> m_checkIsInUpgradeTimeFuture;
    std::atomic<bool> m_stopCheck;
    // Serialises starting and stopping the check, which both the owner and the dispatcher do.
    QMutex m_checkControlMutex;

    // Logins this manager took and has not given back, per task; guarded by gNumUsedUserIdCountMutex.
    QHash<Task*, int> m_loginsHeld;
    // The window check runs on a pool of its own, so long-lived checks never starve the global pool.
    QThreadPool m_checkPool;
    // Lets stopUpgradeTimeCheck cut the check's pause short.
    QMutex m_checkSleepMutex;
    QWaitCondition m_checkSleep;
    Clock m_clock;
    mutable QMutex m_clockMutex;
};

} // namespace Vornith
