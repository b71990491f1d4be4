#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class IPSegmentWidget;
}

namespace CorvexPlugin {

// Add page for a range of addresses sharing their first two octets, with one port and one login.
class IPSegmentWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    explicit IPSegmentWidget(QWidget *parent = nullptr);
    ~IPSegmentWidget() override;

    bool checkInput(const QPoint &pos) override;
    // One record per address the generator yields for the range; always true.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void resetTips() override;
    void setInputFocus() override;
    void hideOfflineAddBox() override;

    QVector<DeviceInfo> deviceList() const { return m_devices; }

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const FieldErrorDisplay &field, const QString &message);
    bool checkRange();

    Ui::IPSegmentWidget *ui;
    QVector<DeviceInfo> m_devices;
    QPixmap m_statusPicture;
    QVector<FieldErrorDisplay> m_fields;
};

} // namespace CorvexPlugin
