// Builders of the access-control and intercom batches.
#include "controller/BatchControl/BatchControlManager.h"

#include "controller/BatchControl/OrdalAcsDevCfgTask.h"
#include "controller/BatchControl/OrdalAcsImageTask.h"
#include "controller/BatchControl/OrdalAcsInterComTask.h"
#include "controller/BatchControl/OrdalDoorAndlayCfgTask.h"
#include "controller/BatchControl/OrdalIntellCfgTask.h"
#include "controller/BatchControl/OrdalInterComDisplayTask.h"
#include "controller/BatchControl/OrdalInterComInterllCfgTask.h"
#include "controller/BatchControl/OrdalIntercomPlatfoemCfgTask.h"
#include "controller/BatchControl/OrdalMobileDeteCfgTask.h"
#include "controller/BatchControl/OrdalTask.h"

namespace CorvexPlugin {

namespace {

// One task per device, given the device and one record through the task's setter.
template <typename Task, typename Record>
void queueWithRecord(BatchControlManager &manager, const QVector<DeviceInfo> &devices, const Record &record,
                     void (Task::*setter)(const Record &))
{
    // The task type is deduced from the setter, so passing the setter alone decides which kind of
    // task is created. Capturing by reference is enough because queueEach() calls the lambda only
    // inside its own loop and keeps no copy of it.
    manager.queueEach<Task>(devices, BatchControlManager::RelayResult, [&](Task &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        (task.*setter)(record);
    });
}

} // namespace

void BatchControlManager::addOrdalConfigDevice(const QVector<DeviceInfo> &devices, const QString &body,
                                               const QString &requestLine)
{
    // Each task gets the same body and request line; only the device differs. The list is not kept
    // in m_devices, so the build methods that work on kept devices do not see it.
    queueEach<OrdalTask>(devices, RelayResult, [&](OrdalTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setRequestBody(body);
        task.setRequestLine(requestLine);
    });
}

// Only the record of the chosen page reaches the tasks; page 2, for example, passes on interComCfg
// and ignores the other three, whatever their flags say. Adding a page needs a case here and a
// task whose setter takes exactly that record type.
void BatchControlManager::addACSDevConfigToDevice(const QVector<DeviceInfo> &devices, int page,
                                                  const struAcsDevCfgInfo &devCfg,
                                                  const struIntelligentCfg &intelligentCfg,
                                                  const struInterComCfg &interComCfg, const struImageCfg &imageCfg)
{
    switch (page) {
    case 0:
        queueWithRecord(*this, devices, devCfg, &OrdalAcsDevCfgTask::setAcsDevCfgInfo);
        break;
    case 1:
        queueWithRecord(*this, devices, intelligentCfg, &OrdalIntellCfgTask::setIntelligentCfg);
        break;
    case 2:
        queueWithRecord(*this, devices, interComCfg, &OrdalAcsInterComTask::setInterComCfg);
        break;
    case 3:
        queueWithRecord(*this, devices, imageCfg, &OrdalAcsImageTask::setImageCfg);
        break;
    default:
        // Queuing without tasks still matters: it makes queueBatch() post the finished notice, and
        // without it a caller waiting for signalFinished would wait forever.
        queueBatch();
        break;
    }
}

void BatchControlManager::addPlatformCfg2Device(const QVector<DeviceInfo> &devices, const struPlatformAccessCfg &config)
{
    // An empty device list takes the same route as an unknown page, since queueEach() ends with
    // queueBatch() even when its loop added nothing.
    queueWithRecord(*this, devices, config, &OrdalIntercomPlatfoemCfgTask::setPlatformAccessCfg);
}

void BatchControlManager::addInterComDisplay2Device(const QVector<DeviceInfo> &devices,
                                                    const struInterComDisplayCfg &config)
{
    queueWithRecord(*this, devices, config, &OrdalInterComDisplayTask::setInterComDisplayCfg);
}

void BatchControlManager::addMobileDetect2Device(const QVector<DeviceInfo> &devices,
                                                 const struMobileDetectionCfg &config)
{
    // Three devices give three tasks in one batch, so their result rows come separately but
    // signalFinished comes once, after the third task.
    queueWithRecord(*this, devices, config, &OrdalMobileDeteCfgTask::setMobileDetectionCfg);
}

void BatchControlManager::addDoorAndLay2Device(const QVector<DeviceInfo> &devices, const struDoorAndLayCfg &config)
{
    queueWithRecord(*this, devices, config, &OrdalDoorAndlayCfgTask::setDoorAndLayCfg);
}

void BatchControlManager::addInterComIntell2Device(const QVector<DeviceInfo> &devices,
                                                   const struInterComIntellCfg &config)
{
    // The record type must match the setter's parameter exactly, as both take part in the template
    // deduction; a mismatch fails to compile instead of converting.
    queueWithRecord(*this, devices, config, &OrdalInterComInterllCfgTask::setInterComIntellCfg);
}

} // namespace CorvexPlugin
