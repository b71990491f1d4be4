#pragma once

#include "controller/AddIpc/DeviceInfo.h"

#include <Vornith/Task.h>

#include <QString>
#include <QVector>

struct OVRIN_IPPARACFG;

namespace CorvexPlugin {

// Writes cameras into the free IP-channel slots of one recorder. Failures are reported per recorder (login,
// read) or per camera (write, no free slot, credentials that do not fit the block).
class IpcAddTask : public Vornith::Task
{
    Q_OBJECT

public:
    // Result kind of the rows this task sends.
    static constexpr int EventKind = 8;
    static constexpr int NoFreeChannel = 8004;

    IpcAddTask() = default;

    void setData(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras, int mode);
    DeviceInfo deviceInfo() const { return m_recorder; }
    void execute() override;

    // Fills slot `slot` (from 1) and its stream entry with the camera; false when a text does not fit.
    static bool fillSlot(OVRIN_IPPARACFG &block, int slot, const DeviceInfo &camera);

signals:
    void signalChannelControlResult(QString ip, int port, int kind, int item, int channel, int code);

private:
    void reportCamera(const DeviceInfo &camera, int code);
    void writeCameras(int userId, OVRIN_IPPARACFG &block);

    DeviceInfo m_recorder;
    QVector<DeviceInfo> m_cameras;
    QVector<DeviceInfo> m_spareCameras;
    int m_mode = 0;
};

} // namespace CorvexPlugin
