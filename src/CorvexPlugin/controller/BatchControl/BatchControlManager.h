#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/ResultRow.h"
#include "controller/BatchControl/BatchTaskInfo.h"
#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/InterComSettingsRecords.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

namespace Vornith {
class Task;
}
namespace Yselt {
class TasksManage;
}

namespace CorvexPlugin {

class DeviceTask;

// Turns one operation on many devices (or template rows) into one task each and runs them as one batch on its
// worker pool. Every task's result rows are relayed as the manager's own; signalFinished ends each batch exactly
// once: when its last task is reported finished, when onStop() cancels it, or at once (queued) when a builder
// queued nothing. Lives on the GUI thread; call one builder per batch, then startThreads().
//
// onStop() never waits for a device: it names every device whose task never started with signalDeviceCancelled,
// ends the batch and returns. A task still inside a device call is told to stop and keeps its device: what the
// call did is relayed when it comes back (its calls end within their time-outs and log out), and a task that ends
// without a result row names its device cancelled then. Once a later batch works on the same device, the stopped
// task's word no longer reaches it, then or later. Destroying the manager waits for the stopped tasks.
//
// Builders, by source file:
//   BatchControlManagerDeviceControl.cpp: restore (addDevice), reboot, time, wiper, configuration file, app upload,
//     CGI, ONVIF.
//   BatchControlManagerVideo.cpp: addDevice (OSD alignment), addOsdTaskInfo, addVideoConfigDevice,
//     addUpnpConfigDevice.
//   BatchControlManagerNetwork.cpp: addParloTaskInfo, addIPTaskInfo, addGB28181TaskInfo, addHttpTaskInfo,
//     addTrafficPlatelistTaskInfo, buildDownloadCertTask (addOperateDevice code 16).
//   BatchControlManagerAccess.cpp: addOrdalConfigDevice, addACSDevConfigToDevice, addPlatformCfg2Device,
//     addInterComDisplay2Device, addMobileDetect2Device, addDoorAndLay2Device, addInterComIntell2Device.
class BatchControlManager : public QObject
{
    Q_OBJECT

public:
    // Which of a task's signals the manager relays.
    enum Relay { RelayResult = 1, RelayProgress = 2, RelayDeviceFacts = 4 };

    explicit BatchControlManager(QObject *parent = nullptr);
    ~BatchControlManager() override;

    void initThreads(int count);
    void setThreadsRunNumber(int number);
    // Starts the pool on the queued batch; the result of the pool's start.
    bool startThreads();

    // The client software's folder (the certificate folder rule of the certificate batch reads it).
    void setCertPath(const QString &folder);
    // The folder a certificate task of this batch receives: the client folder when it names the client,
    // otherwise the configured default client folder, which then replaces the stored folder.
    QString certificateFolder();

    // Restore: type 1 simple, 2 complete; the reboot flag applies to the simple restore.
    void addDevice(const QVector<DeviceInfo> &devices, int restoreType, bool rebootAfterRestore);
    // ONVIF: the six values of the ONVIF panel in order.
    void addOnvifConfigDevice(const QVector<DeviceInfo> &devices, int enable, int second, int addUser, int userType,
                              const QString &userName, const QString &password);
    // CGI: enable 0 or 1; authentication 0 "digest", 1 "digest/basic", 2 keep.
    void addCgiConfigDevice(const QVector<DeviceInfo> &devices, int enable, int authentication);
    void addBinConfigDevice(const QVector<DeviceInfo> &devices, const QString &filePath, const QString &fileKey);
    void appUpload2Device(const QVector<DeviceInfo> &devices, const QString &packagePath);
    // Operation codes are item codes: 2 reboot, 15 time correction, 16 certificate download; any other code
    // queues nothing.
    void addOperateDevice(const QVector<DeviceInfo> &devices, int code);
    // Code 3 switches the wiper on or off; any other code queues nothing.
    void addSwitchOperateDevice(const QVector<DeviceInfo> &devices, int code, bool on);
    // The free-form device-API request: the body and request line go unchanged to every device.
    void addOrdalConfigDevice(const QVector<DeviceInfo> &devices, const QString &body, const QString &requestLine);
    // Access controllers: page 0 device settings, 1 intelligent, 2 intercom, 3 image, each with its own record;
    // any other page queues nothing.
    void addACSDevConfigToDevice(const QVector<DeviceInfo> &devices, int page, const struAcsDevCfgInfo &devCfg,
                                 const struIntelligentCfg &intelligentCfg, const struInterComCfg &interComCfg,
                                 const struImageCfg &imageCfg);
    // Intercom units, one record each.
    void addPlatformCfg2Device(const QVector<DeviceInfo> &devices, const struPlatformAccessCfg &config);
    void addInterComDisplay2Device(const QVector<DeviceInfo> &devices, const struInterComDisplayCfg &config);
    void addMobileDetect2Device(const QVector<DeviceInfo> &devices, const struMobileDetectionCfg &config);
    void addDoorAndLay2Device(const QVector<DeviceInfo> &devices, const struDoorAndLayCfg &config);
    void addInterComIntell2Device(const QVector<DeviceInfo> &devices, const struInterComIntellCfg &config);
    // Over the devices kept by the last builder.
    void buildRebootTask();
    void buildSchoolTask();
    void buildWiperTask(bool on);

    // BatchControlManagerVideo.cpp: OSD alignment (0 left, 1 right, 2 national standard), OSD template rows, video
    // parameters, UPnP.
    void addDevice(const QVector<DeviceInfo> &devices, int alignment);
    void addOsdTaskInfo(const QVector<OsdTaskInfo> &rows);
    void addVideoConfigDevice(const QVector<DeviceInfo> &devices, const VideoParaInfo &info);
    void addUpnpConfigDevice(const QVector<DeviceInfo> &devices, bool open);

    // BatchControlManagerNetwork.cpp: template rows of platform access, network address, GB28181 and HTTP
    // configuration; the licence-plate list; the certificate download (addOperateDevice code 16).
    void addParloTaskInfo(const QVector<ParloTaskInfo> &rows);
    void addIPTaskInfo(const QVector<IPTaskInfo> &rows);
    void addGB28181TaskInfo(const QVector<GB28181TaskInfo> &rows);
    void addHttpTaskInfo(const QVector<HttpTaskInfo> &rows);
    void addTrafficPlatelistTaskInfo(const QVector<DeviceInfo> &devices, const QString &workbookPath);
    void buildDownloadCertTask();

    // Tasks of the current batch not yet reported finished.
    int pendingCount() const { return m_pending.size(); }
    // Tasks of stopped batches still inside their device calls.
    int stoppedRunningCount() const { return m_stopped.size(); }

    // Adds one task to the batch being built: relays the signals named by `relays`. For the builders of other
    // source files and for tests; the task belongs to the manager from here on.
    void addTask(DeviceTask *task, int relays);
    // Hands the batch built so far to the pool; a batch without tasks is announced finished (queued).
    void queueBatch();
    // One task per element, set up by setup(task, element), then the batch queued.
    template <typename Task, typename Element, typename Setup>
    void queueEach(const QVector<Element> &elements, int relays, Setup setup)
    {
        for (const Element &element : elements) {
            auto *task = new Task;
            setup(*task, element);
            addTask(task, relays);
        }
        queueBatch();
    }

signals:
    void signalFinished();
    // Each result row of the tasks, with its reason when it has one (DeviceTask::signalChannelControlResult).
    void signalChannelControlResult(const CorvexPlugin::ResultRow &row);
    void signalChannelConfigProgressResult(QString ip, int port, int kind, int item, int channel, int percent,
                                           int error);
    void signalDeviceAdded_OSD(const DeviceInfo &device);
    // A device whose task onStop() kept from doing anything (SDK port as in the result rows).
    void signalDeviceCancelled(QString ip, int port);

public slots:
    void onFinishTask(Vornith::Task *task);
    void onStop();

private:
    using DeviceKey = QPair<QString, int>; // address and SDK port
    // A task not yet reported finished: its device, whether a result row of it has been relayed, and, for a
    // stopped task, whether a later batch works on its device (its word then reaches nobody).
    struct TaskEntry
    {
        DeviceKey device;
        bool reported = false;
        bool muted = false;
    };

    // Relays the task's signal `from` as this manager's `to` (see speaksFor); result rows mark the task reported.
    template <typename... Args>
    void relay(DeviceTask *task, void (DeviceTask::*from)(Args...), void (BatchControlManager::*to)(Args...),
               bool resultRow);
    // The entry of a task whose word still reaches its device, or null: a task of the current batch, or a stopped
    // one whose device no later batch works on.
    TaskEntry *speaksFor(Vornith::Task *task);
    void muteStoppedTasksOfThisBatch();
    // A stopped task is back: its device is cancelled unless the task spoke for it.
    void endStoppedTask(const TaskEntry &entry);
    void keepDevices(const QVector<DeviceInfo> &devices);
    void finishBatch();
    void onEmptyBatchChecked(quint64 batch);

    std::unique_ptr<Yselt::TasksManage> m_pool;
    QVector<DeviceInfo> m_devices;
    QVector<Vornith::Task *> m_building;         // added since the last queueBatch()
    QHash<Vornith::Task *, TaskEntry> m_pending; // the current batch
    QHash<Vornith::Task *, TaskEntry> m_stopped; // stopped in a device call: deleted when the pool reports them
    quint64 m_batch = 0;
    bool m_stopping = false;
    QString m_certificateFolder;
};

} // namespace CorvexPlugin
