#pragma once

#include <QList>
#include <QStandardItemModel>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// Devices of the device list offered as IP cameras: a check box, type, address, port, version, serial.
// The address cell also keeps the login under roles 3257 and 3258; it is never displayed.
class IpcDeviceListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, DeviceTypeColumn, IpColumn, PortColumn, SoftwareColumn, SerialColumn, ColumnCount };
    enum Role {
        SortKeyRole = 3266,
        UserNameRole = 3257,
        PasswordRole = 3258,
        SerialKindRole = 3265,
        HeaderCheckBoxRole = 386,
    };

    explicit IpcDeviceListModel(QObject *parent = nullptr);

    void setDeviceList(const QVector<DeviceInfo> &devices);
    // The record of a row: address, port, login and version; a row that does not exist gives the default.
    DeviceInfo deviceAt(int row) const;
    QList<int> checkedRows() const;

    // Shared with the discovered-device model, which keeps no login.
    static void initHeader(QStandardItemModel *model);
    static QList<QStandardItem *> buildRow(const DeviceInfo &device, bool withLogin);
    static DeviceInfo deviceAt(const QStandardItemModel *model, int row);
    static QList<int> checkedRows(const QStandardItemModel *model);
};

} // namespace CorvexPlugin
