#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddFieldsPage.h"

namespace Ui {
class PortSegmentWidget;
}

namespace CorvexPlugin {

// Add page for several devices behind one address, one per port from the start to the end port.
class PortSegmentWidget : public AddFieldsPage
{
    Q_OBJECT

public:
    explicit PortSegmentWidget(QWidget *parent = nullptr);
    ~PortSegmentWidget() override;

    bool checkInput(const QPoint &pos) override;
    // One record per port, ascending; always true.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void setInputFocus() override;

    bool getParameters(QString &ip, int &startPort, int &endPort, QString &userName, QString &password) const;

private:
    QString portRangeMessage() const;

    Ui::PortSegmentWidget *ui;
};

} // namespace CorvexPlugin
