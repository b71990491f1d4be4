#pragma once

#include "Common/Device/ResultRow.h"

#include <QThread>
#include <QVector>

#include <atomic>

namespace Vornith {
class Task;
}

namespace CorvexPlugin {

struct DeviceInfo;

// Runs one IpcAddTask per recorder, one after another; a stop takes effect between recorders.
class IpcAddThread : public QThread
{
    Q_OBJECT

public:
    explicit IpcAddThread(QObject *parent = nullptr);
    ~IpcAddThread() override;

    // A new batch: every recorder gets all cameras. Waits for a run that is still finishing.
    void addDevice(const QVector<DeviceInfo> &recorders, const QVector<DeviceInfo> &cameras, int mode);
    void stop();

signals:
    void signalDevicesAddFinished();
    void signalChannelControlResult(const CorvexPlugin::ResultRow &row);

protected:
    void run() override;

private:
    void deleteTasks();

    std::atomic<bool> m_stopRequested{false};
    QVector<Vornith::Task *> m_tasks;
};

} // namespace CorvexPlugin
