#pragma once

#include <QObject>
#include <QVector>

namespace Mirrane {
class BaseCopyer;
}
namespace Vornith {
class Task;
}
namespace Yselt {
class TasksManage;
}

namespace CorvexPlugin {

struct DeviceInfo;

// Runs one template copy at a time: one ConfigParamTask per target device on a worker pool of its own.
// Every run, whatever its end (all tasks done, stopped, empty or refused), emits signalCorvexParamFinished once.
class ParameterCorvexer : public QObject
{
    Q_OBJECT

public:
    ParameterCorvexer();
    ~ParameterCorvexer() override;

    void initThreads(int count);
    void setThreadsRunNumber(int number);

    // Starts a run writing clones of the copyers (which stay the caller's) to every device. A run without
    // targets ends at once and returns true. False when a run is still active (nothing changes, no finish
    // signal), when there is no group to copy or when the pool does not start (both end the run at once).
    // The finish signal of a run that ends at once is queued, so it reaches a spinner started after add().
    bool add(const QVector<DeviceInfo> &devices, const QVector<Mirrane::BaseCopyer *> &copyers);
    // Ends the run early: queued devices are dropped, running ones stop after their current group. Always
    // emits signalCorvexParamFinished, also when no run is active.
    void stop();
    bool isRunning() const { return !m_tasks.isEmpty(); }

signals:
    void signalCorvexParaResult(QString ip, int port, int kind, int group, int channel, int percentage, int error);
    void signalCorvexParamFinished();

public slots:
    void slotStop();
    void onTaskFinished(Vornith::Task *task);

private:
    void finishLater();
    void deleteTasks();

    Yselt::TasksManage *m_pool;
    QVector<Vornith::Task *> m_tasks;
    int m_pending = 0;
    bool m_stopping = false;
};

} // namespace CorvexPlugin
