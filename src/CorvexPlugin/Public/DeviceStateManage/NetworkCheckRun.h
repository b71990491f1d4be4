#pragma once

#include <PingGroup.h>

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVector>

namespace Vornith {
class Task;
}

namespace CorvexPlugin {
namespace Inspection {
class DeviceTask;
}

// The network check of many devices over one ICMP socket: a job starts every 100 ms while fewer than the run's
// number of jobs are testing, as the worker pool paces its starts, but no job holds a thread of its own for its
// test period. Lives on the GUI thread; each job reports as from its worker, then signalTaskFinished follows.
class NetworkCheckRun : public QObject
{
    Q_OBJECT

public:
    explicit NetworkCheckRun(QObject *parent = nullptr);
    // Ends the tests without their reports: the jobs are the caller's and may go right after.
    ~NetworkCheckRun() override;

    void start(const QVector<Inspection::DeviceTask *> &tasks, int concurrent);
    // Starts no further job and returns; running tests end after their current echo and still report.
    void stop();

signals:
    void signalTaskFinished(Vornith::Task *task);

private:
    void onStartNext();
    void onTestEnded(Inspection::DeviceTask *task);

    ICMP::PingGroup m_group;
    QTimer m_pacing;
    QVector<Inspection::DeviceTask *> m_queue;
    QSet<Inspection::DeviceTask *> m_running;
    QSet<Inspection::DeviceTask *> m_stopped; // still ending their test
    int m_slots = 1;
};

} // namespace CorvexPlugin
