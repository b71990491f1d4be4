#pragma once

#include "Vornith/Task.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Rolvane {

class PackageDownload;

// What the engine does to one device.
struct DeviceOrder
{
    int row = -1;
    QString ip;
    int port = 8000;
    QString userName;
    QString password;
    QString filePath; // empty: asked of the local lookup, or the download's file
    bool reboot = false;
    int restoreType = 0; // 0 none, 1 simple, 2 complete
    int moduleType = 0;  // 0 firmware ... 5 application package
    int moduleNumber = 0;
};

// The order of a mode's device record: the fields both records share.
template <typename Info>
DeviceOrder orderOf(const Info &device)
{
    DeviceOrder order;
    order.row = device.rowIndex;
    order.ip = device.ip;
    order.port = device.port;
    order.userName = device.userName;
    order.password = device.password;
    order.reboot = device.reboot;
    order.restoreType = device.restoreType;
    return order;
}

// Upgrades one device: login, image upload and write, reboot (always for device firmware), restore. Ends with
// exactly one of signalFailed or signalSucceeded, or with nothing when stopped.
class UpgradeTask : public Vornith::Task
{
    Q_OBJECT

public:
    // Steps of signalFailed.
    enum Step { StepLogin = 0, StepUpgrade = 1, StepRestore = 2, StepReboot = 3, StepNoPackage = 4 };
    static const int cResultBase = 20000;
    static const int cDisconnected = 20004;
    static const int cUpgradeFailed = 20003;
    // The device took the firmware but answers with another version after its reboot.
    static const int cOldFirmwareBack = 20011;
    static const int cNoUpgradeFile = 20009;

    using LocalLookup = std::function<QString()>;

    UpgradeTask(const DeviceOrder &order, std::shared_ptr<PackageDownload> download, LocalLookup lookup);
    ~UpgradeTask() override;

    const DeviceOrder &order() const { return m_order; }
    void execute() override;
    void stop() override;
    bool stopped() const { return m_stop; }

signals:
    void signalProgress(int percent);
    void signalFailed(int step, int code);
    void signalSucceeded();

private:
    int login();
    void logout(int &userId);
    // Polls the write; returns its final state, or 0 when stopped.
    int followWrite(int userId, int handle);
    // Waits until the device answers a login again; -1 when it stays away or the task is stopped.
    int waitForReturn();
    bool pause(int ms);
    void fail(int step, int code);

    DeviceOrder m_order;
    std::shared_ptr<PackageDownload> m_download;
    LocalLookup m_lookup;
    std::atomic<bool> m_stop{false};
    int m_lastPercent = 0;
};

} // namespace Rolvane
