#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class SingleIPWidget;
}

namespace CorvexPlugin {

// Add page for one device given by address, port, user name and password.
class SingleIPWidget : public QWidget, public AddDevicePage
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
    void resetTips() override;
    void setInputFocus() override;
    void hideOfflineAddBox() override;

    DeviceInfo deviceInfo() const { return m_deviceInfo; }

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const FieldErrorDisplay &field, const QString &message);

    Ui::SingleIPWidget *ui;
    DeviceInfo m_deviceInfo;
    QPixmap m_errorIcon;
    QVector<FieldErrorDisplay> m_fields;
};

} // namespace CorvexPlugin
