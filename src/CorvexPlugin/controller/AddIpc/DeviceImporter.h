#pragma once

#include "Common/Device/DeviceInfo.h"

#include <QObject>
#include <QSet>
#include <QVector>

#include <memory>

namespace Vornith {
class Task;
}
namespace Yselt {
class TasksManage;
}

namespace CorvexPlugin {

// Adds a batch of devices: one DeviceAddTask per record on a worker pool, each result reported on the GUI
// thread, then the end of the batch. Every batch ends with signalDevicesAddFinished(), unless it is stopped.
// A large batch is handed to the pool in slices between event-loop turns, so add() returns at once.
class DeviceImporter : public QObject
{
    Q_OBJECT

public:
    DeviceImporter();
    ~DeviceImporter() override;

    void initThreads(int count);
    void setCheckOnlineUpgrade(bool check);
    // False when the pool could not run the batch; the batch is then over at once (its finished signal
    // still comes, queued).
    bool add(const QVector<DeviceInfo> &devices);

public slots:
    // Ends the batch without a finished signal; its tasks are deleted, results still running are dropped.
    void stop();
    void onTaskFinished(Vornith::Task *task);

signals:
    void signalDeviceAdd(const DeviceInfo &device, int errorCode);
    void signalDevicesAddFinished();
    // A device added whose online upgrade check could not ask the package server, and why (its firmware code
    // unread, or the server's error).
    void signalPackageQueryFailed(const QString &ip, int port, int code);

private:
    void finishLater();
    void deleteTasks();
    // Queues the next slice of the waiting records on the running pool.
    void queueSlice();

    std::unique_ptr<Yselt::TasksManage> m_pool;
    // Tasks of the current batch not yet reported.
    QSet<Vornith::Task *> m_tasks;
    // Records of the current batch not yet handed to the pool, from m_nextWaiting on.
    QVector<DeviceInfo> m_waiting;
    int m_nextWaiting = 0;
    bool m_checkOnlineUpgrade = false;
    bool m_stopping = false;
    // Tells a queued end of an earlier batch from the current one.
    quint64 m_batch = 0;
};

} // namespace CorvexPlugin
