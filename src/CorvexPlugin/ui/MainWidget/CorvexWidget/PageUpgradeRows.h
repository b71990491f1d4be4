#pragma once

#include "ui/MainWidget/CorvexWidget/UpgradeRowTable.h"

#include <functional>

namespace CorvexPlugin {

class CorvexWidget;

// The batch page's table as its upgrade run sees it: the status column's codes and cancel button of the page's
// device model, the tick boxes, header and sorting of its view, and the page's tool bar and firmware check. The
// one-key run's devices and their removal belong to the page's one-key part, which hands them in.
class PageUpgradeRows : public UpgradeRowTable
{
public:
    using DeviceList = std::function<QVector<DeviceInfo>()>;
    using RowAction = std::function<void(int row)>;

    PageUpgradeRows(CorvexWidget &page, DeviceList oneKeyDevices, RowAction removeOneKeyDevice);

    int rowCount() const override;
    DeviceInfo deviceAt(int row) const override;
    bool isChecked(int row) const override;
    void uncheck(int row) override;
    bool isOnline(int row) const override;
    QString firmwareCode(int row) const override;
    int firstRowOf(const QString &ip, int port) const override;
    int upgradeStatus(int row) const override;
    void setUpgradeStatus(int row, int status) override;
    void setAppUpload(int row, bool upload) override;
    void showCancelButton(int row) override;
    void clearCancelButton(int row) override;
    void lockRows(bool locked) override;
    void repaint() override;
    void setToolBarVisible(bool visible) override;
    bool checkForNewFirmware() override;
    QVector<DeviceInfo> oneKeyDevices() const override;
    void removeOneKeyDevice(int row) override;

private:
    CorvexWidget &m_page;
    DeviceList m_oneKeyDevices;
    RowAction m_removeOneKeyDevice;
};

} // namespace CorvexPlugin
