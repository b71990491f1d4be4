#include "Public/DeviceStateManage/NetworkCheckRun.h"

#include "Public/DeviceStateManage/DeviceTask.h"

#include "kalui/ShareTools.h"

#include <algorithm>

namespace CorvexPlugin {

namespace {
// The worker pool's pause between two starts.
constexpr int kStartPauseMs = 100;
} // namespace

NetworkCheckRun::NetworkCheckRun(QObject *parent)
    : QObject(parent)
{
    m_pacing.setInterval(kStartPauseMs);
    CORVEX_CHECK_CONNECT(connect(&m_pacing, &QTimer::timeout, this, &NetworkCheckRun::onStartNext));
}

NetworkCheckRun::~NetworkCheckRun() = default;

void NetworkCheckRun::start(const QVector<Inspection::DeviceTask *> &tasks, int concurrent)
{
    // The socket opens in the first run, so a check that is never started needs no ICMP permission.
    m_group.open();
    m_slots = std::max(1, concurrent);
    m_queue += tasks;
    if (!m_pacing.isActive()) {
        onStartNext();
        m_pacing.start();
    }
}

void NetworkCheckRun::stop()
{
    m_pacing.stop();
    m_queue.clear();
    for (Inspection::DeviceTask *task : qAsConst(m_running))
        task->stop();
    // Their last echo holds no slot of the next run.
    m_stopped += m_running;
    m_running.clear();
}

void NetworkCheckRun::onStartNext()
{
    if (m_queue.isEmpty()) {
        m_pacing.stop();
        return;
    }
    if (m_running.size() >= m_slots)
        return;
    Inspection::DeviceTask *task = m_queue.takeFirst();
    m_running.insert(task);
    task->beginNetworkCheck(m_group, [this, task] {
        QMetaObject::invokeMethod(
            this, [this, task] { onTestEnded(task); }, Qt::QueuedConnection);
    });
}

void NetworkCheckRun::onTestEnded(Inspection::DeviceTask *task)
{
    if (!m_running.remove(task) && !m_stopped.remove(task))
        return;
    if (!m_queue.isEmpty() && !m_pacing.isActive())
        m_pacing.start();
    emit signalTaskFinished(task);
}

} // namespace CorvexPlugin
