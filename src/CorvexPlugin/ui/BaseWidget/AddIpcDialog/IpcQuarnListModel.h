#pragma once

#include <QList>
#include <QStandardItemModel>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// Devices found by LAN discovery offered as IP cameras; the columns of IpcDeviceListModel without a login.
class IpcQuarnListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit IpcQuarnListModel(QObject *parent = nullptr);

    void setDeviceList(const QVector<DeviceInfo> &devices);
    // Address, port and version of a row; a row that does not exist gives the default record.
    DeviceInfo deviceAt(int row) const;
    QList<int> checkedRows() const;
};

} // namespace CorvexPlugin
