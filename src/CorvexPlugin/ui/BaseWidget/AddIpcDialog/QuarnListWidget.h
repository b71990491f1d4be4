#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QVector>
#include <QWidget>

class QStandardItem;

namespace Ui {
class QuarnListWidget;
}

namespace CorvexPlugin {

class DeviceListView;
class IpcQuarnListModel;

// Picker page of the devices found on the LAN; every picked camera gets the one login typed here.
class QuarnListWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    explicit QuarnListWidget(QWidget *parent = nullptr);
    ~QuarnListWidget() override;

    // Replaces the rows, in the discovery page's order.
    void setDeviceList(const QVector<DeviceInfo> &devices);
    // Appends the ticked rows from the last to the first, each with the typed login; always true.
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
    void clearInput() override;

    IpcQuarnListModel *model() const { return m_model; }
    DeviceListView *view() const { return m_view; }

public slots:
    void onItemCheckChanged(QStandardItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Ui::QuarnListWidget *ui;
    IpcQuarnListModel *m_model;
    DeviceListView *m_view;
};

} // namespace CorvexPlugin
