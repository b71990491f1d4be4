#pragma once

#include <QStandardItemModel>
#include <QStringList>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// The ping table: one row per device, matched to results by its address.
class PingModel : public QStandardItemModel
{
    Q_OBJECT

public:
    PingModel();
    ~PingModel() override;

    void addDevices(const QVector<DeviceInfo> &devices);
    void addDevice(const DeviceInfo &device);
    void clearModel();
    // One "address,lost,total,proportion" text per row, in the order shown.
    QStringList getPingResult() const;

    // 1 of 3 -> "33.33%", 0 of 0 -> "0.00%".
    static QString proportionText(int lost, int total);

public slots:
    void onShowResult(const CorvexPlugin::DeviceInfo &device, int lost, int total);
    void onShowResult(const QString &address, int lost, int total);
    // The device could not be pinged (no ICMP permission, no such name): its row says so.
    void onShowError(const CorvexPlugin::DeviceInfo &device, const QString &error);

private:
    void initHeader();
    void setRowTexts(const QString &address, const QStringList &texts, const QString &toolTip);
};

} // namespace CorvexPlugin
