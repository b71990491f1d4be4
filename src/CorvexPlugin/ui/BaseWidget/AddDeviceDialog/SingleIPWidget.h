#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddFieldsPage.h"

namespace Ui {
class SingleIPWidget;
}

namespace CorvexPlugin {

// Add page for one device given by address, port, user name and password.
class SingleIPWidget : public AddFieldsPage
{
    Q_OBJECT

public:
    explicit SingleIPWidget(QWidget *parent = nullptr);
    ~SingleIPWidget() override;

    bool checkInput(const QPoint &pos) override;
    // Fills one record; always true.
    bool getDeviceInfo(DeviceInfo &device);
    // The one record of getDeviceInfo, appended.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void setInputFocus() override;

private:
    Ui::SingleIPWidget *ui;
};

} // namespace CorvexPlugin
