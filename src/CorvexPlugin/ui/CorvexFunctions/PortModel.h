#pragma once

#include <QStandardItemModel>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// The port table: one row per device, keyed by the device id; unreachable ports shown in "[ ]".
class PortModel : public QStandardItemModel
{
    Q_OBJECT

public:
    PortModel();
    ~PortModel() override;

    void addDevices(const QVector<DeviceInfo> &devices);
    void addDevice(const DeviceInfo &device);
    void clearModel();

    static QString joinPorts(const QVector<int> &ports);

public slots:
    void onCheckPort(const CorvexPlugin::DeviceInfo &device, const QString &failedPorts, const QString &workingPorts);
    void onConfigPort(int deviceId, const QVector<int> &ports);

private:
    void initHeader();
    int rowOf(int deviceId) const;
};

} // namespace CorvexPlugin
