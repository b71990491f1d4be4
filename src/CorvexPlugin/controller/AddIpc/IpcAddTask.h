#pragma once

#include "Common/Device/DeviceTask.h"

#include <QString>
#include <QVector>

struct OVRIN_IPPARACFG;

namespace CorvexPlugin {

// Writes cameras into the free IP-channel slots of one recorder, the task's device. Failures are reported per
// recorder (login, read) or per camera (write, no free slot, credentials that do not fit the block).
class IpcAddTask : public DeviceTask
{
    Q_OBJECT

public:
    IpcAddTask() = default;

    void setData(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras, int mode);
    void execute() override;

    // Fills slot `slot` (from 1) and its stream entry with the camera; false when a text does not fit.
    static bool fillSlot(OVRIN_IPPARACFG &block, int slot, const DeviceInfo &camera);

private:
    void reportCamera(const DeviceInfo &camera, int code);
    void writeCameras(int userId, OVRIN_IPPARACFG &block);

    QVector<DeviceInfo> m_cameras;
    QVector<DeviceInfo> m_spareCameras;
    int m_mode = 0;
};

} // namespace CorvexPlugin
