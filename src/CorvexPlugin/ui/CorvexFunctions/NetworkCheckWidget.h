#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QLineEdit;

namespace Ui {
class NetworkCheckWidget;
}

namespace CorvexPlugin {

struct DeviceInfo;

class PingModel;

// The "Network Check" tab: the ping test's period and packet size, and one row of results per device.
class NetworkCheckWidget : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkCheckWidget(QWidget *parent = nullptr);
    ~NetworkCheckWidget() override;

    void setDeviceInfo(const QVector<DeviceInfo> &devices);
    void resetPage();
    // Minutes 1 to 1440, or -1 after a tip under the field.
    int getTestTime();
    // Bytes 1 to 65500, or -1 after a tip under the field.
    int getPacketSize();
    QStringList getPingResult() const;
    void setChecking(bool checking);
    QWidget *firstFocusWidget() const;
    QWidget *lastFocusWidget() const;
    PingModel *model() const { return m_model; }

signals:
    void signalSendPingResult(const QString &address, int lost, int total);
    void signalCheckNetworkSuccess(const CorvexPlugin::DeviceInfo &device, int lost, int total);
    void signalCheckNetworkError(const CorvexPlugin::DeviceInfo &device, const QString &error);

private:
    void initConnect();
    int readField(QLineEdit *field, int low, int high, const QString &tip, int &store);

    Ui::NetworkCheckWidget *ui;
    PingModel *m_model;
    int m_testTime = 5;
    int m_packetSize = 65500;
};

} // namespace CorvexPlugin
