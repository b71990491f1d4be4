#pragma once

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"
#include "Vornith/Task.h"

#include <QString>

namespace CorvexPlugin {

class QuarnActiveTask;
class QuarnModifyTask;

// Stage one of the one-key run for one discovered device: activates it when it is not activated yet, gives it
// its new address when the run re-addresses, and announces the address and port under which it can be added.
// execute() runs on the run's worker thread from start to end, re-addressing included, so the GUI thread never
// waits for the discovery library.
class FastConfigTask : public Vornith::Task
{
    Q_OBJECT

public:
    FastConfigTask();
    ~FastConfigTask() override;

    void setFastConfigSettings(const FastConfigSettings &settings);
    void setDeviceInfo(const QUARN_DEVICE_INFO &record, int index);
    void execute() override;

    // The start address plus index, counted as a 32-bit address. Empty when the start address is not a dotted
    // IPv4 address or the sum passes 255.255.255.255.
    static QString getNewIp(const QString &startIp, int index);
    // The network block sent to a re-addressed device: the new address, the run's mask, gateway and ports, the
    // device's own IPv6 settings, DHCP off and every other byte zero.
    static QuarnNetParam netParam(const QUARN_DEVICE_INFO &record, const FastConfigNetworkSettings &network,
                                  const QString &newIp);

signals:
    // Relayed failures: address, port, stage (0 activation, 3 re-addressing), 0, the discovery library's error.
    void signalActiveFailed(QString ip, int port, int stage, int spare, int error);
    void signalModifyFailed(QString ip, int port, int stage, int spare, int error);
    // The device is ready to be added under this address and SDK port.
    void signalQuarnTaskFinished(QString ip, int port);

private:
    void modifyNetParam();
    void finishTask();
    QString recordAddress() const;

    FastConfigSettings m_settings;
    int m_index = 0;
    QUARN_DEVICE_INFO m_record{};
    QuarnActiveTask *m_activeTask = nullptr;
    QuarnModifyTask *m_modifyTask = nullptr;
    QString m_newIp;
};

} // namespace CorvexPlugin
