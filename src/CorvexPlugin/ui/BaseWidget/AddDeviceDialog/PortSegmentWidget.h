#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class PortSegmentWidget;
}

namespace CorvexPlugin {

// Add page for several devices behind one address, one per port from the start to the end port.
class PortSegmentWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    explicit PortSegmentWidget(QWidget *parent = nullptr);
    ~PortSegmentWidget() override;

    bool checkInput(const QPoint &pos) override;
    // One record per port, ascending; always true.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void resetTips() override;
    void setInputFocus() override;
    void hideOfflineAddBox() override;

    bool getParameters(QString &ip, int &startPort, int &endPort, QString &userName, QString &password) const;
    QVector<DeviceInfo> deviceList() const { return m_devices; }

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const FieldErrorDisplay &field, const QString &message);
    QString portRangeMessage() const;

    Ui::PortSegmentWidget *ui;
    QVector<DeviceInfo> m_devices;
    QPixmap m_statusPicture;
    QVector<FieldErrorDisplay> m_fields;
};

} // namespace CorvexPlugin
