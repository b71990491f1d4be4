#pragma once

#include <Vornith/Task.h>

#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <atomic>

// What a group of probe tasks records together: how many run at once and in which order they started.
struct ProbeLog
{
    ProbeLog() { clock.start(); }

    QList<int> startOrder() const
    {
        QMutexLocker locker(&mutex);
        return starts;
    }
    QList<qint64> startTimes() const
    {
        QMutexLocker locker(&mutex);
        return times;
    }

    std::atomic<int> running{0};
    std::atomic<int> maxRunning{0};
    mutable QMutex mutex;
    QList<int> starts;
    QList<qint64> times;
    QElapsedTimer clock;
};

// A task that records its run, optionally holds until the test releases it (or until stop()), and emits a
// result signal from execute() as device tasks do.
class ProbeTask : public Vornith::Task
{
    Q_OBJECT

public:
    ProbeTask(int id, ProbeLog *log, QSemaphore *hold = nullptr, bool honourStop = true)
        : m_id(id)
        , m_log(log)
        , m_hold(hold)
        , m_honourStop(honourStop)
    {
    }

    void execute() override
    {
        ++executions;
        if (m_log != nullptr) {
            const int now = ++m_log->running;
            int seen = m_log->maxRunning.load();
            while (now > seen && !m_log->maxRunning.compare_exchange_weak(seen, now)) { }
            QMutexLocker locker(&m_log->mutex);
            m_log->starts.append(m_id);
            m_log->times.append(m_log->clock.elapsed());
        }
        if (m_sleepMs > 0) {
            QThread::msleep(static_cast<unsigned long>(m_sleepMs));
        }
        if (m_hold != nullptr) {
            while (!(m_honourStop && stopped) && !m_hold->tryAcquire(1, 5)) { }
        }
        if (m_log != nullptr) {
            --m_log->running;
        }
        emit signalResult(m_id);
        returned = true;
    }

    void stop() override
    {
        ++stopCalls;
        stopped = true;
    }

    int id() const { return m_id; }
    void setSleepMs(int sleepMs) { m_sleepMs = sleepMs; }

    std::atomic<int> executions{0};
    std::atomic<int> stopCalls{0};
    std::atomic<bool> stopped{false};
    std::atomic<bool> returned{false};

signals:
    void signalResult(int id);

private:
    int m_id;
    ProbeLog *m_log;
    QSemaphore *m_hold;
    bool m_honourStop;
    int m_sleepMs = 0;
};
