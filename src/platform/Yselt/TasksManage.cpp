#include "TasksManage.h"

#include <Vornith/MetaTypes.h>

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

namespace Yselt {

TasksManage::TasksManage()
    : QObject(nullptr)
    , m_nextId(0)
    , m_threadCount(0)
    , m_runNumber(0)
    , m_runActive(false)
    , m_quit(false)
{
    Vornith::registerMetaTypes();
}

TasksManage::~TasksManage()
{
    QList<QThread *> workers;
    {
        QMutexLocker locker(&m_mutex);
        m_quit = true;
        m_runActive = false;
        m_queue.clear();
        for (Task *task : qAsConst(m_executing)) {
            task->stop();
        }
        m_workAvailable.wakeAll();
        workers = m_workers;
        m_workers.clear();
    }
    // A worker leaves only after its task has returned, so no notice is posted to this object afterwards.
    for (QThread *worker : qAsConst(workers)) {
        worker->wait();
        delete worker;
    }
}

void TasksManage::initThreads(int count)
{
    if (count < 1) {
        qWarning() << "TasksManage::initThreads: thread count refused:" << count;
        return;
    }
    QMutexLocker locker(&m_mutex);
    m_threadCount = count;
}

bool TasksManage::isThreadsInit() const
{
    QMutexLocker locker(&m_mutex);
    return m_threadCount > 0;
}

void TasksManage::setThreadsRunNumber(int number)
{
    QMutexLocker locker(&m_mutex);
    m_runNumber = std::max(1, number);
    if (m_runActive) {
        ensureWorkers();
        m_workAvailable.wakeAll();
    }
}

void TasksManage::addTask(const QVector<Task *> &tasks)
{
    QMutexLocker locker(&m_mutex);
    for (Task *task : tasks) {
        if (task == nullptr) {
            qWarning() << "TasksManage::addTask: null task skipped";
            continue;
        }
        m_queue.append(task);
    }
    if (m_runActive) {
        m_workAvailable.wakeAll();
    }
}

void TasksManage::clearTask()
{
    QMutexLocker locker(&m_mutex);
    m_queue.clear();
    if (m_runActive && isRunOverLocked()) {
        QMetaObject::invokeMethod(
            this, [this] { onRunMaybeOver(); }, Qt::QueuedConnection);
    }
}

bool TasksManage::startThreads()
{
    QMutexLocker locker(&m_mutex);
    if (m_threadCount < 1) {
        return false;
    }
    m_runActive = true;
    ensureWorkers();
    m_workAvailable.wakeAll();
    if (isRunOverLocked()) {
        // Nothing to run: the run is over as soon as the owner's thread gets there.
        QMetaObject::invokeMethod(
            this, [this] { onRunMaybeOver(); }, Qt::QueuedConnection);
    }
    return true;
}

void TasksManage::stopThreads()
{
    {
        QMutexLocker locker(&m_mutex);
        m_runActive = false;
        m_queue.clear();
        // Under the lock each of these tasks is still executing, so none can have been deleted by its owner.
        for (Task *task : qAsConst(m_executing)) {
            task->stop();
        }
        while (!m_executing.isEmpty()) {
            m_taskEnded.wait(&m_mutex);
        }
    }
    deliverFinishNotices();
}

QList<TasksManage::Task *> TasksManage::cancelThreads()
{
    {
        QMutexLocker locker(&m_mutex);
        m_runActive = false;
        m_queue.clear();
        for (Task *task : qAsConst(m_executing)) {
            task->stop();
        }
    }
    // What the tasks have sent so far reaches the owner first, ended tasks or not.
    if (QThread::currentThread() == thread() && QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    deliverFinishNotices();
    // Whatever ends from here on has its notice posted, not delivered: the owner gets it later.
    QMutexLocker locker(&m_mutex);
    QList<Task *> unreported = m_executing;
    for (Task *task : qAsConst(m_notices)) {
        unreported.append(task);
    }
    return unreported;
}

void TasksManage::onTaskDone(quint64 id)
{
    Task *task = nullptr;
    bool runOver = false;
    {
        QMutexLocker locker(&m_mutex);
        auto notice = m_notices.find(id);
        if (notice == m_notices.end()) {
            return; // already delivered by stopThreads
        }
        task = notice.value();
        m_notices.erase(notice);
        runOver = m_runActive && isRunOverLocked();
        if (runOver) {
            m_runActive = false;
        }
    }
    emit siganlTaskFinished(task);
    if (runOver) {
        emit signalTasksFinished();
    }
}

void TasksManage::onRunMaybeOver()
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_runActive || !isRunOverLocked()) {
            return;
        }
        m_runActive = false;
    }
    emit signalTasksFinished();
}

void TasksManage::workerLoop()
{
    QMutexLocker locker(&m_mutex);
    for (;;) {
        while (!m_quit && !(m_runActive && !m_queue.isEmpty() && m_executing.size() < effectiveRunNumber())) {
            m_workAvailable.wait(&m_mutex);
        }
        if (m_quit) {
            return;
        }
        Task *task = m_queue.takeFirst();
        m_executing.append(task);
        locker.unlock();

        task->execute();

        locker.relock();
        m_executing.removeOne(task);
        const quint64 id = ++m_nextId;
        m_notices.insert(id, task);
        // Posted after whatever the task emitted from execute(), so its results reach the owner's thread first.
        QMetaObject::invokeMethod(
            this, [this, id] { onTaskDone(id); }, Qt::QueuedConnection);
        m_taskEnded.wakeAll();
        m_workAvailable.wakeOne();
    }
}

void TasksManage::ensureWorkers()
{
    const int wanted = effectiveRunNumber();
    while (m_workers.size() < wanted) {
        QThread *worker = QThread::create([this] { workerLoop(); });
        worker->setObjectName(QStringLiteral("TasksManage worker %1").arg(m_workers.size() + 1));
        m_workers.append(worker);
        worker->start();
    }
}

int TasksManage::effectiveRunNumber() const
{
    if (m_runNumber > 0) {
        return std::min(m_runNumber, m_threadCount);
    }
    return m_threadCount;
}

bool TasksManage::isRunOverLocked() const
{
    return m_queue.isEmpty() && m_executing.isEmpty() && m_notices.isEmpty();
}

void TasksManage::deliverFinishNotices()
{
    // Only the owner's thread can deliver synchronously; elsewhere the posted notices arrive in their own time.
    if (QThread::currentThread() != thread()) {
        return;
    }
    {
        QMutexLocker locker(&m_mutex);
        if (m_notices.isEmpty()) {
            return;
        }
    }
    // Queued calls already posted to this thread (the tasks' results, then their notices) go first, in order.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    for (;;) {
        Task *task = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            if (m_notices.isEmpty()) {
                return;
            }
            task = m_notices.take(m_notices.firstKey());
        }
        emit siganlTaskFinished(task);
    }
}

} // namespace Yselt
