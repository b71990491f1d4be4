#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddFieldsPage.h"

namespace Ui {
class IPSegmentWidget;
}

namespace CorvexPlugin {

// Add page for a range of addresses sharing their first two octets, with one port and one login.
class IPSegmentWidget : public AddFieldsPage
{
    Q_OBJECT

public:
    explicit IPSegmentWidget(QWidget *parent = nullptr);
    ~IPSegmentWidget() override;

    bool checkInput(const QPoint &pos) override;
    // One record per address the generator yields for the range; always true.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void setInputFocus() override;

private:
    bool checkRange();

    Ui::IPSegmentWidget *ui;
};

} // namespace CorvexPlugin
