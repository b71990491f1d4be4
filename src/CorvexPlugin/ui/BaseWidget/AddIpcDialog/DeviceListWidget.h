#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QVector>
#include <QWidget>

class QStandardItem;

namespace Ui {
class DeviceListWidget;
}

namespace CorvexPlugin {

class DeviceListView;
class IpcDeviceListModel;

// Picker page of the devices already in the device list; picked cameras keep their stored login.
class DeviceListWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    explicit DeviceListWidget(QWidget *parent = nullptr);
    ~DeviceListWidget() override;

    // Replaces the rows; they arrive with the device table's last row first.
    void setDeviceList(const QVector<DeviceInfo> &devices);
    // Appends the ticked rows from the last to the first, i.e. in the device table's order; always true.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    // "Please select a device at least." when no row is ticked.
    bool checkInput();
    // The page contract's check; the point is not used.
    bool checkInput(const QPoint &pos) override
    {
        Q_UNUSED(pos)
        return checkInput();
    }
    void resetTips() override;

    IpcDeviceListModel *model() const { return m_model; }
    DeviceListView *view() const { return m_view; }

public slots:
    void onItemCheckChanged(QStandardItem *item);

private:
    Ui::DeviceListWidget *ui;
    IpcDeviceListModel *m_model;
    DeviceListView *m_view;
};

} // namespace CorvexPlugin
