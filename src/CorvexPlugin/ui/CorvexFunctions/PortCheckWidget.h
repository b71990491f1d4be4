#pragma once

#include <QModelIndex>
#include <QVector>
#include <QWidget>

namespace Ui {
class PortCheckWidget;
}

namespace CorvexPlugin {

struct DeviceInfo;

class PortConfigWidget;
class PortModel;

// The "Port Check" tab: one row per device with the state of its four service ports, a refresh button (test
// this device again) and an edit button (change its ports in a pop-up form).
class PortCheckWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PortCheckWidget(QWidget *parent = nullptr);
    ~PortCheckWidget() override;

    void setDeviceInfo(const QVector<DeviceInfo> &devices);
    void resetPage();
    void setChecking(bool checking);
    PortModel *model() const { return m_model; }
    PortConfigWidget *configWidget() const { return m_configWidget; }

public slots:
    void onConfigPort(const QModelIndex &index, int role);

signals:
    void signalCheckPort(const CorvexPlugin::DeviceInfo &device, const QString &failedPorts,
                         const QString &workingPorts);
    void signalRefreshDevice(int deviceId);
    void signalConfigPort(int deviceId, const QVector<int> &ports);

private:
    void initConnect();
    void editPorts(const QModelIndex &index, int deviceId);

    Ui::PortCheckWidget *ui;
    PortModel *m_model;
    PortConfigWidget *m_configWidget;
    bool m_checking = false;
};

} // namespace CorvexPlugin
