#pragma once

#include "Common/Device/DeviceInfo.h"

#include <QString>
#include <QVector>

namespace CorvexPlugin {

// The device table as an upgrade run sees it: each row's device, tick and upgrade state (the status column's
// code), the row's cancel button, the lock of the table during a run, and the few page services a run calls.
// The batch page implements it over its table (PageUpgradeRows); a run's tests over a plain list.
class UpgradeRowTable
{
public:
    virtual ~UpgradeRowTable() = default;

    virtual int rowCount() const = 0;
    virtual DeviceInfo deviceAt(int row) const = 0;
    virtual bool isChecked(int row) const = 0;
    virtual void uncheck(int row) = 0;
    // False for the row of a device that was stored without being reached.
    virtual bool isOnline(int row) const = 0;
    virtual QString firmwareCode(int row) const = 0;
    // -1 when no row shows this address and port.
    virtual int firstRowOf(const QString &ip, int port) const = 0;

    virtual int upgradeStatus(int row) const = 0;
    virtual void setUpgradeStatus(int row, int status) = 0;
    // The row's run uploads an application package instead of firmware (shown differently).
    virtual void setAppUpload(int row, bool upload) = 0;
    virtual void showCancelButton(int row) = 0;
    virtual void clearCancelButton(int row) = 0;
    // true: no tick of a row or of the header can change and the table does not sort; false gives them back.
    virtual void lockRows(bool locked) = 0;
    virtual void repaint() = 0;

    virtual void setToolBarVisible(bool visible) = 0;
    // Reads the ticked devices again, asking the package server for newer firmware, and returns when every
    // answer is in; false, told to the user, when no check could be made.
    virtual bool checkForNewFirmware() = 0;
    // The devices the running one-key run added.
    virtual QVector<DeviceInfo> oneKeyDevices() const = 0;
    // A device the one-key run has upgraded and is to delete leaves the database and the table.
    virtual void removeOneKeyDevice(int row) = 0;
};

} // namespace CorvexPlugin
