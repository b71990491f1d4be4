/*
 * Moves tasks from a queue onto a set of reusable workers, using one dispatcher thread that starts
 * them in order. The dispatcher reads the head without removing it, waits for a worker, a time
 * window and a login place, then rechecks the stop flag, the head and the budget under locks as it
 * commits the start. Finish notices travel back to the owner's thread, where the login place is
 * returned. The stop flag must be set before the wait conditions are woken, or a woken dispatcher
 * would go back to waiting.
 */
#include "ThreadManager.h"

#include "MetaTypes.h"
#include "Task.h"
#include "TaskThread.h"

#include <QDebug>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace Vornith {

// The header's extern declaration comes first and gives this const external linkage; alone it
// would be local to this translation unit.
const int cNetSdkMaxConnectedNum = 1000;
int gNumUsedUserIdCount = 0;
QMutex gNumUsedUserIdCountMutex;
QWaitCondition gUserIdEmpty;

namespace {

const unsigned long kFirstStartPauseMs = 10;
const unsigned long kStartPauseMs = 100;
const unsigned long kIdleWorkerPollMs = 5;
// The opening or end of a window is noticed up to about half a second late.
const unsigned long kCheckPassMs = 500;

} // namespace

ThreadManager::ThreadManager()
    : QThread(nullptr)
    , m_isInit(false)
    , m_threadCount(0)
    , m_runNumber(0)
    , m_stop(false)
    , m_inUpgradeTime(true)
    , m_stopCheck(true)
    , m_clock([] { return QTime::currentTime(); })
{
    registerMetaTypes();
    m_checkPool.setMaxThreadCount(1);
}

// Unlike stop(), this asks no running task to end early, so it lasts as long as those tasks need.
ThreadManager::~ThreadManager()
{
    // Owners stop and wait before destroying; this only keeps a careless owner from aborting the process.
    if (isRunning()) {
        m_stop = true;
        {
            QMutexLocker locker(&m_upgradePeriodTimeMutex);
            m_inUpgradeTimeWaitCondition.wakeAll();
        }
        {
            QMutexLocker locker(&gNumUsedUserIdCountMutex);
            gUserIdEmpty.wakeAll();
        }
        QThread::wait();
    }
    // The dispatcher is over by now, so it cannot start another check behind this call.
    stopUpgradeTimeCheck();
    m_checkPool.waitForDone();
    wait();
    qDeleteAll(m_threads);
    m_threads.clear();
    // Finish notices still queued for this object are dropped with it, so their places would
    // otherwise stay taken for the whole process.
    giveBackLogins();
}

void ThreadManager::init(int n)
{
    // A negative n counts as 0, which still marks the manager initialised but adds no workers.
    const int count = std::max(0, n);
    QList<TaskThread*> created;
    for (int i = 0; i < count; ++i) {
        TaskThread* thread = new TaskThread();
        // The signal is emitted on the worker thread and this object lives in the owner's, so the
        // slot runs queued there. It needs that thread's event loop: without one, places come back
        // only through stop() or destruction.
        if (!connect(thread, &TaskThread::signalTaskFinished, this, &ThreadManager::onFinishTask)) {
            qWarning().noquote()
                << QStringLiteral("connect failure! %1 %2:%3").arg(Q_FUNC_INFO).arg(__FILE__).arg(__LINE__);
        }
        created.append(thread);
    }
    QMutexLocker locker(&m_threadsMutex);
    m_threads.append(created);
    m_threadCount = count;
    m_runNumber = count;
    m_isInit = true;
}

void ThreadManager::unInit()
{
    QMutexLocker locker(&m_threadsMutex);
    qDeleteAll(m_threads);
    m_threads.clear();
    m_isInit = false;
}

bool ThreadManager::isInit() const
{
    return m_isInit;
}

// After init(4), 9 is cut to 4, while 2 leaves only the workers at index 0 and 1 eligible. With 0
// or less no worker qualifies, and the dispatcher polls until the number is raised or stop() is
// called.
void ThreadManager::setRunNumber(int n)
{
    QMutexLocker locker(&m_threadsMutex);
    m_runNumber = n > m_threadCount ? m_threadCount : n;
}

// The dispatcher ends once it finds the queue empty, so a task added after that waits for the next
// start().
void ThreadManager::addTask(Task* task)
{
    // A null entry would end the dispatcher for good at the head of the queue.
    if (task == nullptr) {
        qWarning() << "ThreadManager::addTask: null task refused";
        return;
    }
    QMutexLocker locker(&m_taskMutex);
    m_tasks.append(task);
}

void ThreadManager::addTask(const QVector<Task*>& tasks)
{
    for (Task* task : tasks) {
        addTask(task);
    }
}

void ThreadManager::clearTask()
{
    QMutexLocker locker(&m_taskMutex);
    m_tasks.clear();
}

bool ThreadManager::start()
{
    if (!m_isInit || isRunning()) {
        return false;
    }
    // Cleared here rather than in the dispatcher, so a stop() right after start() is never lost.
    m_stop = false;
    QThread::start(QThread::InheritPriority);
    return true;
}

void ThreadManager::stop()
{
    m_stop = true;
    stopUpgradeTimeCheck();
    {
        // Waiters test the flag under this mutex, so taking it here means the wake-up cannot fall
        // between their test and their wait.
        QMutexLocker locker(&m_upgradePeriodTimeMutex);
        m_inUpgradeTimeWaitCondition.wakeAll();
    }
    {
        QMutexLocker locker(&gNumUsedUserIdCountMutex);
        gUserIdEmpty.wakeAll();
    }
    {
        // A dispatch in progress finishes starting its worker before this returns; none starts afterwards.
        QMutexLocker locker(&m_taskMutex);
    }

    const QList<TaskThread*> threads = threadsSnapshot();
    for (TaskThread* thread : threads) {
        if (thread->isRunning()) {
            thread->stop();
        }
    }
    // Waiting begins only after every running worker has been asked to stop, so the tasks wind
    // down side by side instead of one after another.
    for (TaskThread* thread : threads) {
        thread->QThread::wait();
    }

    // Every task this manager started has left execute(): give back exactly the logins it took. Their finish
    // notices are still on their way and then find nothing left to give back.
    giveBackLogins();
}

// Subtracts only this manager's share: with 10 places in use and tasks holding 1 and 2 here, 7
// remain for the other managers.
void ThreadManager::giveBackLogins()
{
    QMutexLocker locker(&gNumUsedUserIdCountMutex);
    int held = 0;
    for (int count : qAsConst(m_loginsHeld)) {
        held += count;
    }
    m_loginsHeld.clear();
    gNumUsedUserIdCount = std::max(0, gNumUsedUserIdCount - held);
    gUserIdEmpty.wakeAll();
}

void ThreadManager::waitFinish()
{
    wait();
    QThread::wait();
}

void ThreadManager::setUpgradePeriodTime(const QVector<UpgradePeriodTime>& periods)
{
    {
        QMutexLocker locker(&m_periodsMutex);
        m_upgradePeriods = periods;
    }
    qDebug() << "ThreadManager: upgrade windows set:" << periods.size();
    if (periods.isEmpty()) {
        QMutexLocker locker(&m_upgradePeriodTimeMutex);
        m_inUpgradeTime = true;
        m_inUpgradeTimeWaitCondition.wakeAll();
        return;
    }
    // While stopped, no check is launched; run() starts one at the next start() if windows are
    // set.
    if (m_stop) {
        stopUpgradeTimeCheck();
    } else {
        restartUpgradeTimeCheck();
    }
}

void ThreadManager::setClock(const Clock& clock)
{
    QMutexLocker locker(&m_clockMutex);
    m_clock = clock ? clock : Clock([] { return QTime::currentTime(); });
}

void ThreadManager::run()
{
    bool hasPeriods = false;
    {
        QMutexLocker locker(&m_periodsMutex);
        hasPeriods = !m_upgradePeriods.isEmpty();
    }
    if (hasPeriods && !m_stop) {
        startUpgradeTimeCheck();
    }
    QThread::msleep(kFirstStartPauseMs);

    // No lock is held while the gates wait, so the owner can still add or clear tasks; dispatch()
    // therefore verifies the head again.
    while (!m_stop) {
        Task* head = nullptr;
        {
            QMutexLocker locker(&m_taskMutex);
            if (m_tasks.isEmpty()) {
                break;
            }
            head = m_tasks.first();
        }
        TaskThread* worker = getIdleThread();
        if (worker == nullptr || !waitForUpgradeTime() || !waitForLogin() || m_stop) {
            break;
        }
        // A refused start changes nothing: the loop reads the head afresh and passes the gates
        // again.
        if (!dispatch(head, worker)) {
            continue;
        }
        QThread::msleep(kStartPauseMs);
    }
    // The dispatcher outlives its workers, so start() keeps refusing until the last of them has
    // ended.
    wait();
}

// Hides QThread::wait and covers the workers only; waiting for the dispatcher needs the qualified
// call.
void ThreadManager::wait()
{
    const QList<TaskThread*> threads = threadsSnapshot();
    for (TaskThread* thread : threads) {
        thread->QThread::wait();
    }
}

void ThreadManager::onFinishTask(Task* task)
{
    {
        QMutexLocker locker(&gNumUsedUserIdCountMutex);
        // The task serves only as a key and is not dereferenced. After giveBackLogins() no entry
        // is found, so a late notice cannot return the same place twice.
        auto held = m_loginsHeld.find(task);
        if (held != m_loginsHeld.end()) {
            if (--held.value() <= 0) {
                m_loginsHeld.erase(held);
            }
            gNumUsedUserIdCount = std::max(0, gNumUsedUserIdCount - 1);
        }
        gUserIdEmpty.wakeAll();
    }
    emit signalOneTaskFinished(task);
}

TaskThread* ThreadManager::getIdleThread()
{
    while (!m_stop) {
        {
            QMutexLocker locker(&m_threadsMutex);
            const int usable = std::min<int>(m_runNumber, m_threads.size());
            for (int i = 0; i < usable; ++i) {
                if (!m_threads.at(i)->isRunning()) {
                    return m_threads.at(i);
                }
            }
        }
        QThread::msleep(kIdleWorkerPollMs);
    }
    return nullptr;
}

bool ThreadManager::waitForUpgradeTime()
{
    QMutexLocker locker(&m_upgradePeriodTimeMutex);
    if (m_inUpgradeTime) {
        return !m_stop;
    }
    qDebug() << "ThreadManager: waiting for an upgrade window";
    // The loop is needed because endUpgradeTimeCheckLocked() also wakes this condition without
    // opening a window.
    while (!m_inUpgradeTime && !m_stop) {
        m_inUpgradeTimeWaitCondition.wait(&m_upgradePeriodTimeMutex);
    }
    qDebug() << "ThreadManager: wait for an upgrade window over, stopped:" << m_stop.load();
    return !m_stop;
}

// Only looks, taking no place: at 999 in use it passes, at 1000 it waits. The place is taken in
// dispatch().
bool ThreadManager::waitForLogin()
{
    QMutexLocker locker(&gNumUsedUserIdCountMutex);
    while (gNumUsedUserIdCount >= cNetSdkMaxConnectedNum && !m_stop) {
        gUserIdEmpty.wait(&gNumUsedUserIdCountMutex);
    }
    return !m_stop;
}

// Holding the task mutex through the worker's start is what lets stop() rely on briefly locking
// it: a start is either complete by then or refused by the flag.
bool ThreadManager::dispatch(Task* task, TaskThread* worker)
{
    QMutexLocker taskLocker(&m_taskMutex);
    if (m_stop || m_tasks.isEmpty() || m_tasks.first() != task) {
        return false;
    }
    {
        QMutexLocker loginLocker(&gNumUsedUserIdCountMutex);
        // Several dispatchers may have passed the budget gate on one wake-up: only one takes the freed place.
        if (gNumUsedUserIdCount >= cNetSdkMaxConnectedNum) {
            return false;
        }
        // The total and the per-task record change under one lock and before the worker starts, so
        // even an instant finish finds its entry.
        ++gNumUsedUserIdCount;
        ++m_loginsHeld[task];
    }
    worker->setTask(task);
    worker->start(QThread::InheritPriority);
    m_tasks.removeFirst();
    return true;
}

QList<TaskThread*> ThreadManager::threadsSnapshot() const
{
    QMutexLocker locker(&m_threadsMutex);
    return m_threads;
}

void ThreadManager::startUpgradeTimeCheck()
{
    QMutexLocker control(&m_checkControlMutex);
    // The old check must be gone before the stop flag is cleared below, or it would carry on
    // beside the new one.
    endUpgradeTimeCheckLocked();
    {
        QMutexLocker locker(&m_upgradePeriodTimeMutex);
        // Closed until the first pass has compared the time, so no task slips out before the new
        // windows are evaluated.
        m_inUpgradeTime = false;
    }
    m_stopCheck = false;
    m_checkIsInUpgradeTimeFuture = QtConcurrent::run(&m_checkPool, [this] { checkUpgradeTime(); });
}

void ThreadManager::stopUpgradeTimeCheck()
{
    QMutexLocker control(&m_checkControlMutex);
    endUpgradeTimeCheckLocked();
}

void ThreadManager::restartUpgradeTimeCheck()
{
    startUpgradeTimeCheck();
}

void ThreadManager::endUpgradeTimeCheckLocked()
{
    m_stopCheck = true;
    {
        QMutexLocker locker(&m_checkSleepMutex);
        m_checkSleep.wakeAll();
    }
    if (m_checkIsInUpgradeTimeFuture.isRunning()) {
        {
            QMutexLocker locker(&m_upgradePeriodTimeMutex);
            m_inUpgradeTimeWaitCondition.wakeAll();
        }
    }
    m_checkIsInUpgradeTimeFuture.waitForFinished();
}

// Runs on the private pool's thread. A pass that finds no windows leaves the flag untouched,
// keeping the gate open after the list was emptied.
void ThreadManager::checkUpgradeTime()
{
    qDebug() << "ThreadManager: upgrade window check started";
    while (!m_stopCheck) {
        QVector<UpgradePeriodTime> periods;
        {
            QMutexLocker locker(&m_periodsMutex);
            periods = m_upgradePeriods;
        }
        if (!periods.isEmpty()) {
            const bool inside = isInUpgradePeriod(periods);
            QMutexLocker locker(&m_upgradePeriodTimeMutex);
            if (inside && !m_inUpgradeTime) {
                m_inUpgradeTime = true;
                m_inUpgradeTimeWaitCondition.wakeAll();
            } else if (!inside) {
                m_inUpgradeTime = false;
            }
        }
        QMutexLocker locker(&m_checkSleepMutex);
        // Tested under the sleep mutex, so a stop request arriving just before the pause is not
        // slept through.
        if (!m_stopCheck) {
            m_checkSleep.wait(&m_checkSleepMutex, kCheckPassMs);
        }
    }
    qDebug() << "ThreadManager: upgrade window check ended";
}

bool ThreadManager::isInUpgradePeriod(const QVector<UpgradePeriodTime>& periods) const
{
    // The clock is copied so that it runs outside the mutex; a replacement must be callable from
    // the check's thread.
    Clock clock;
    {
        QMutexLocker locker(&m_clockMutex);
        clock = m_clock;
    }
    for (const UpgradePeriodTime& period : periods) {
        const QTime now = clock();
        // A window from 08:00 to 10:00 still holds at exactly 10:00:00.000 and no longer one
        // millisecond later.
        if (period.startTime <= now && now <= period.endTime) {
            return true;
        }
    }
    return false;
}

} // namespace Vornith
