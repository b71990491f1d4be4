#include "controller/BatchControl/BatchControlManager.h"

#include "Common/Device/DeviceTask.h"
#include "Configure/ConfigToolSettings.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <Yselt/TasksManage.h>

#include <QDebug>
#include <QMetaObject>

namespace CorvexPlugin {

BatchControlManager::BatchControlManager(QObject *parent)
    : QObject(parent)
    , m_pool(std::make_unique<Yselt::TasksManage>())
{
    registerDeviceInfoMetaType();
    CORVEX_CHECK_CONNECT(
        connect(m_pool.get(), &Yselt::TasksManage::siganlTaskFinished, this, &BatchControlManager::onFinishTask));
}

// The pool stops (waiting for running tasks) before the tasks it may still report go away.
BatchControlManager::~BatchControlManager()
{
    m_pool.reset();
    qDeleteAll(m_pending.keys());
    qDeleteAll(m_stopped);
}

void BatchControlManager::initThreads(int count)
{
    m_pool->initThreads(count);
}

void BatchControlManager::setThreadsRunNumber(int number)
{
    m_pool->setThreadsRunNumber(number);
}

bool BatchControlManager::startThreads()
{
    return m_pool->startThreads();
}

void BatchControlManager::setCertPath(const QString &folder)
{
    m_certificateFolder = folder;
}

QString BatchControlManager::certificateFolder()
{
    if (!m_certificateFolder.contains(QLatin1String("Velora"))) {
        ConfigToolSettings settings;
        settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
        m_certificateFolder = settings.getDefaultClientFolder();
    }
    return m_certificateFolder;
}

void BatchControlManager::keepDevices(const QVector<DeviceInfo> &devices)
{
    m_devices = devices;
}

template <typename... Args>
void BatchControlManager::relay(DeviceTask *task, void (DeviceTask::*from)(Args...),
                                void (BatchControlManager::*to)(Args...))
{
    CORVEX_CHECK_CONNECT(connect(task, from, this, [this, task, to](Args... values) {
        // A task of a stopped batch relays nothing more, even what it sent just before the stop: its device is
        // cancelled.
        if (m_pending.contains(task))
            emit(this->*to)(values...);
    }));
}

void BatchControlManager::addTask(DeviceTask *task, int relays)
{
    if (!task)
        return;
    if (relays & RelayResult)
        relay(task, &DeviceTask::signalChannelControlResult, &BatchControlManager::signalChannelControlResult);
    if (relays & RelayProgress)
        relay(task, &DeviceTask::signalChannelConfigProgressResult,
              &BatchControlManager::signalChannelConfigProgressResult);
    if (relays & RelayDeviceFacts)
        relay(task, &DeviceTask::signalDeviceAdded_OSD, &BatchControlManager::signalDeviceAdded_OSD);
    m_building.append(task);
    m_pending.insert(task, qMakePair(task->deviceInfo().ip, task->deviceInfo().port));
}

void BatchControlManager::queueBatch()
{
    const quint64 batch = ++m_batch;
    m_pool->addTask(m_building);
    m_building.clear();
    // Nobody would end an empty batch: announce it once the caller's busy dialog runs.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, batch] { onEmptyBatchChecked(batch); }, Qt::QueuedConnection);
}

void BatchControlManager::onEmptyBatchChecked(quint64 batch)
{
    if (batch == m_batch && m_pending.isEmpty())
        emit signalFinished();
}

void BatchControlManager::onFinishTask(Vornith::Task *task)
{
    if (!task)
        return;
    if (m_stopped.remove(task)) {
        delete task;
        return;
    }
    // Only tasks of this batch count.
    if (!m_pending.remove(task)) {
        qWarning() << "finish notice for a task that is not pending";
        return;
    }
    delete task;
    if (m_pending.isEmpty() && !m_stopping)
        finishBatch();
}

void BatchControlManager::onStop()
{
    m_stopping = true;
    // Reports the tasks that have ended (their results first) and returns without waiting for the others.
    const QList<Vornith::Task *> running = m_pool->cancelThreads();
    m_stopping = false;
    for (auto pending = m_pending.cbegin(); pending != m_pending.cend(); ++pending) {
        Vornith::Task *task = pending.key();
        emit signalDeviceCancelled(pending.value().first, pending.value().second);
        if (running.contains(task)) {
            m_stopped.insert(task);
        } else {
            delete task; // never started
        }
    }
    m_pending.clear();
    ++m_batch;
    finishBatch();
}

void BatchControlManager::finishBatch()
{
    m_devices.clear();
    m_building.clear();
    emit signalFinished();
}

} // namespace CorvexPlugin
