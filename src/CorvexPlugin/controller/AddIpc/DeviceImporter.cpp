#include "controller/AddIpc/DeviceImporter.h"

#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/DeviceReflectTable.h"

#include "kalui/ShareTools.h"

#include <Yselt/TasksManage.h>

#include <QElapsedTimer>
#include <QTimer>

namespace CorvexPlugin {

namespace {
// Time spent making tasks in one event-loop turn (each task reads the program's settings).
constexpr int kSliceMs = 20;
} // namespace

DeviceImporter::DeviceImporter()
    : m_pool(std::make_unique<Yselt::TasksManage>())
{
    registerDeviceInfoMetaType();
    CORVEX_CHECK_CONNECT(
        connect(m_pool.get(), &Yselt::TasksManage::siganlTaskFinished, this, &DeviceImporter::onTaskFinished));
    DeviceReflectTable::loadDefault();
}

DeviceImporter::~DeviceImporter()
{
    m_stopping = true;
    m_pool.reset();
    deleteTasks();
}

void DeviceImporter::initThreads(int count)
{
    if (m_pool)
        m_pool->initThreads(count);
}

void DeviceImporter::setCheckOnlineUpgrade(bool check)
{
    m_checkOnlineUpgrade = check;
}

bool DeviceImporter::add(const QVector<DeviceInfo> &devices)
{
    // One batch at a time: a batch still running is stopped first, so none of its tasks is deleted while it runs.
    if (!m_tasks.isEmpty() || !m_waiting.isEmpty())
        stop();
    m_stopping = false;
    ++m_batch;
    if (devices.isEmpty()) {
        finishLater();
        return true;
    }
    if (!m_pool || !m_pool->isThreadsInit()) {
        ShareTools::debugMessage(QStringLiteral("DeviceImporter::add: the worker pool is not initialised"));
        finishLater();
        return false;
    }
    m_waiting = devices;
    m_nextWaiting = 0;
    queueSlice();
    if (!m_pool->startThreads()) {
        ShareTools::debugMessage(QStringLiteral("DeviceImporter::add: the worker pool did not start"));
        m_pool->clearTask();
        deleteTasks();
        m_waiting.clear();
        finishLater();
        return false;
    }
    ShareTools::debugMessage(QStringLiteral("DeviceImporter::add: adding %1 devices").arg(devices.size()));
    return true;
}

void DeviceImporter::queueSlice()
{
    QElapsedTimer slice;
    slice.start();
    QVector<Vornith::Task *> tasks;
    for (; m_nextWaiting < m_waiting.size() && (tasks.isEmpty() || slice.elapsed() < kSliceMs); ++m_nextWaiting) {
        auto *task = new DeviceAddTask;
        task->setCheckOnlineUpgrade(m_checkOnlineUpgrade);
        task->setDeviceInfo(m_waiting.at(m_nextWaiting));
        tasks.append(task);
        m_tasks.insert(task);
    }
    m_pool->addTask(tasks);
    if (m_nextWaiting < m_waiting.size()) {
        const quint64 batch = m_batch;
        QTimer::singleShot(0, this, [this, batch] {
            if (batch != m_batch || m_stopping)
                return;
            queueSlice();
            // Continues the run, or starts one again should the pool have reported all earlier slices.
            m_pool->startThreads();
        });
        return;
    }
    m_waiting.clear();
    m_nextWaiting = 0;
}

void DeviceImporter::onTaskFinished(Vornith::Task *task)
{
    // Notices of tasks that are not of this batch (a stopped one) are dropped: their tasks are gone.
    if (!task || !m_tasks.remove(task))
        return;
    auto *addTask = static_cast<DeviceAddTask *>(task);
    const DeviceInfo device = addTask->deviceInfo();
    if (!m_stopping) {
        emit signalDeviceAdd(device, device.offlineAdd ? 0 : addTask->errorCode());
        if (addTask->packageQueryError() != 0)
            emit signalPackageQueryFailed(device.ip, device.port, addTask->packageQueryError());
    }
    ShareTools::debugMessage(QStringLiteral("DeviceImporter: device %1 done").arg(device.ip));
    delete task;
    if (m_tasks.isEmpty() && m_waiting.isEmpty() && !m_stopping)
        emit signalDevicesAddFinished();
}

void DeviceImporter::stop()
{
    if (!m_pool)
        return;
    m_stopping = true;
    ++m_batch;
    // Delivers the notices of every task that ran before it returns; the rest never ran.
    m_pool->stopThreads();
    m_pool->clearTask();
    deleteTasks();
    m_waiting.clear();
    m_nextWaiting = 0;
}

void DeviceImporter::finishLater()
{
    // Queued: the caller opens its progress dialog after add() returns.
    const quint64 batch = m_batch;
    QTimer::singleShot(0, this, [this, batch] {
        if (batch == m_batch)
            emit signalDevicesAddFinished();
    });
}

void DeviceImporter::deleteTasks()
{
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

} // namespace CorvexPlugin
