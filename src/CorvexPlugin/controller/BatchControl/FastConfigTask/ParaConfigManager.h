#pragma once

#include "Common/Device/ResultRow.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include <QObject>
#include <QVector>

namespace Vornith {
class Task;
}
namespace Yselt {
class TasksManage;
}

namespace CorvexPlugin {

struct DeviceInfo;

class ParaConfigTask;

// Runs the after-add stage of the one-key run: one ParaConfigTask per added device on its own pool. One run at a
// time: while tasks are pending a new run is refused.
class ParaConfigManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kThreadCount = 64;

    ParaConfigManager();
    ~ParaConfigManager() override;

    bool isRunning() const { return m_pending > 0; }
    // Both refuse (false, nothing changed) while a run is pending.
    bool setFastConfigSettings(const FastConfigSettings &settings);
    bool addDevice(const QVector<DeviceInfo> &devices);
    bool start();

signals:
    // Each result row of the tasks, with its reason when it has one (DeviceTask::signalChannelControlResult).
    void signalShowError(const CorvexPlugin::ResultRow &row);
    void signalFastConfigFinished(QString ip, int port, bool ok);
    void signalAllTaskFinished();

private slots:
    void onFinishTask(Vornith::Task *task);

private:
    FastConfigSettings m_settings;
    Yselt::TasksManage *m_pool = nullptr;
    int m_pending = 0;
    QVector<ParaConfigTask *> m_tasks;
};

} // namespace CorvexPlugin
