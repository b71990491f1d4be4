/*
 * Drives the worker thread that prepares discovered devices, and turns its reports into progress
 * figures and signals for the outside. A run is set up by setFastConfigSettings(), then
 * addDevice(), then start(). The counters belong to one run and are reset when addDevice() is
 * accepted.
 */
#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"

#include "controller/BatchControl/FastConfigTask/QuarnTasKThread.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

FastConfigManager::FastConfigManager()
    : m_thread(new QuarnTasKThread(this))
{
    // Failure signals are connected twice, first to the counting slot and further down to the
    // relay signals, so the progress figure goes out before the failure itself.
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &QuarnTasKThread::signalActiveFailed, this, &FastConfigManager::onQuarnOperationFailed));
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &QuarnTasKThread::signalModifyFailed, this, &FastConfigManager::onQuarnOperationFailed));
    CORVEX_CHECK_CONNECT(connect(m_thread, &QuarnTasKThread::signalQuarnTaskFinished, this,
                                 &FastConfigManager::onQuarnOperationSucceed));
    CORVEX_CHECK_CONNECT(connect(m_thread, &QThread::finished, this, &FastConfigManager::signalAllTaskFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &QuarnTasKThread::signalActiveFailed, this, &FastConfigManager::signalActiveFailed));
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &QuarnTasKThread::signalModifyFailed, this, &FastConfigManager::signalModifyFailed));
}

FastConfigManager::~FastConfigManager()
{
    m_thread->stop(); // devices not begun yet are skipped
    delete m_thread;  // waits for the device in hand, then deletes the tasks
}

bool FastConfigManager::isRunning() const
{
    return m_thread->isRunning();
}

bool FastConfigManager::setFastConfigSettings(const FastConfigSettings &settings)
{
    if (isRunning())
        return false;
    m_settings = settings;
    m_thread->setFastConfigSettings(settings);
    return true;
}

bool FastConfigManager::addDevice(const QVector<QUARN_DEVICE_INFO> &devices)
{
    if (!m_thread->addDevice(devices))
        return false;
    // Reached only after the worker took the list, so a refused call leaves the running batch's
    // counters as they were.
    m_total = devices.size();
    m_failed = 0;
    m_succeeded = 0;
    emit signalBatchProgressResult(kProgressKind, 0, m_total, 0, 0);
    return true;
}

bool FastConfigManager::start()
{
    // QThread::start() does nothing on a running thread and returns no value; this test lets the
    // caller know.
    if (isRunning())
        return false;
    m_thread->start(QThread::InheritPriority);
    return true;
}

void FastConfigManager::onQuarnOperationFailed(QString ip, int port, int stage, int spare, int error)
{
    Q_UNUSED(ip)
    Q_UNUSED(port)
    Q_UNUSED(stage)
    Q_UNUSED(spare)
    Q_UNUSED(error)
    ++m_failed;
    // The test avoids dividing by zero. Integer division rounds down: the third failure among 8
    // devices gives 300 / 8, reported as 37 percent.
    if (m_total > 0)
        emit signalBatchProgressResult(kProgressKind, (m_failed + m_succeeded) * 100 / m_total, m_total, m_succeeded,
                                       m_failed);
}

// Passes the address on without changing the counters or sending a progress report.
void FastConfigManager::onQuarnOperationSucceed(QString ip, int port)
{
    emit signalQuarnTaskFinished(ip, port);
}

} // namespace CorvexPlugin
