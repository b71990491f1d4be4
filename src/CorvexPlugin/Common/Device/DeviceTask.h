#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/DeviceLoginGuard.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DocumentRefusal.h"
#include "Common/Device/ResultRow.h"

#include <Vornith/Task.h>

#include <QString>

#include <atomic>

namespace CorvexPlugin {

// Base of a task that works on one device and reports result rows for it. Holds its own copy of the record
// and a stop flag; a subclass implements execute() and reports through the helpers below.
class DeviceTask : public Vornith::Task
{
    Q_OBJECT

public:
    DeviceTask();
    ~DeviceTask() override;

    void setDeviceInfo(const DeviceInfo &device);
    DeviceInfo deviceInfo() const { return m_device; }

    // Sets the stop flag; execute() checks it between steps.
    void stop() override;
    bool isStopped() const { return m_stopped.load(); }

signals:
    // One result row: device address and SDK port, kind, item, channel, code (0 success), and for a refused
    // device document the request and the reason. Each row is sent once, on this signal.
    void signalChannelControlResult(const CorvexPlugin::ResultRow &row);
    // The same row with the percentage of the item done so far before the code.
    void signalChannelConfigProgressResult(QString ip, int port, int kind, int item, int channel, int percent,
                                           int error);
    // The device record refreshed after the login (tasks that take their device from a template row).
    void signalDeviceAdded_OSD(const DeviceInfo &device);

protected:
    // A row about this device.
    void reportResult(int kind, int item, int channel, int error);
    // A kind-4 row of one finished item.
    void reportItem(int item, int error, int channel = WholeDeviceChannel);
    // A kind-4 row that says why it failed: the request it concerns and the reason.
    void reportItemWithDetail(int item, int error, const QString &resource, const QString &reason,
                              int channel = WholeDeviceChannel);
    // A kind-4 row of an item whose device document may have been refused: a failed row with a refusal is logged
    // with the device's name and carries the request and the reason; any other is a plain row.
    void reportItemOrRefusal(int item, int error, const DocumentRefusal &refusal, int channel = WholeDeviceChannel);
    // The device as log lines name it: "address:port", an IPv6 address in brackets.
    QString deviceName() const;
    // Logs a refusal with code `code` and the device's name; nothing for an empty one (a read that only looks, with
    // no row of its own).
    void logRefusal(const DocumentRefusal &refusal, int code) const;
    // A row with a percentage (seven-argument form).
    void reportProgress(int kind, int item, int channel, int percent, int error);
    // After a login: re-reads the device's facts (model, serial number, version text, firmware code) into the
    // record, marks it on line and sends it with signalDeviceAdded_OSD, also when a read failed.
    void reportDeviceFacts(int userId);
    // Logs in to the device; on failure reports one row (by default kind 3, item -1, channel -1, the SDK's
    // error) and returns a guard that is not logged in. A task stopped before or during the login gets a guard that
    // is not logged in, without a row (a login made meanwhile is closed again).
    DeviceLoginGuard loginOrReport(int failureKind = KindLoginFailed, int failureItem = ItemWholeDevice);
    // The same through the login record in the given login mode.
    DeviceLoginGuard loginWithModeOrReport(int loginMode);

    DeviceInfo m_device;

private:
    void sendRow(const ResultRow &row);
    DeviceLoginGuard keptUnlessStopped(DeviceLoginGuard login, int failureKind, int failureItem);

    std::atomic_bool m_stopped{false};
};

} // namespace CorvexPlugin
