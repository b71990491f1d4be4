#pragma once

#include "Common/Device/DeviceInfo.h"

#include "kalui/TreeViewModel.h"

#include <QVector>

namespace kalui {
class TreeViewItem;
}

namespace CorvexPlugin {

// The device table: one row per managed device, twelve columns, and the item roles that carry buttons,
// status codes, offline flags and everything read back from a row.
class DeviceListModel : public kalui::TreeViewModel
{
    Q_OBJECT

public:
    enum Column { CheckColumn, IdColumn, TypeColumn, ModelColumn, IpColumn, PortColumn, ChannelColumn,
                  SoftwareColumn, SerialColumn, ConfigStatusColumn, OperationColumn, DeviceStatusColumn,
                  ColumnCount };
    enum Role {
        DatabaseIdRole = 257,
        UserNameRole = 3257,
        PasswordRole = 3258,
        CopyRunRole = 3259,
        StatusCodeRole = 3260,
        OfflineShownRole = 3262,
        FirmwareCodeRole = 3264,
        OfflineRole = 3265,
        FullAddressRole = 3266,
        RecorderTypeRole = 3268,
        PortListRole = 3278,
        NewVersionRole = 3281,
        PackageUrlRole = 3282,
        DeviceClassRole = 3283,
        AppUploadRole = 3284,
    };
    // Status codes the model writes.
    enum StatusCode { StatusNone = -4, WaitUpgrade = -30, UpgradeFailure = -1, UnknownUpgrade = -2,
                      NeedUpgrade = -3, NotNeedUpgrade = 102, UpgradeSuccess = 101 };

    // Header images of the filter icons (header role 1257 holds the path): no filter set, a filter set.
    static const char *const kFilterNormalIcon;
    static const char *const kFilterActiveIcon;

    explicit DeviceListModel(QObject *parent = nullptr);

    void addDevice(const DeviceInfo &device);
    void reloadDevices(const QVector<DeviceInfo> &devices);
    // reloadDevices in two steps: the rows are built on any thread (they touch no model and no image), and
    // inserted on the GUI thread, which takes them over.
    static QList<kalui::TreeViewItem *> reloadRows(const QVector<DeviceInfo> &devices);
    void insertReloadedRows(const QList<kalui::TreeViewItem *> &items);
    void updateDevice(const DeviceInfo &device);
    void updateDeviceIp(const DeviceInfo &device, int row);
    void setIpcDeviceInfo(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras);
    DeviceInfo deviceInfoAt(int row) const;
    using kalui::TreeViewModel::itemAt;
    kalui::TreeViewItem *itemAt(int row, int column) const;
    bool removeDeviceRow(int row);

    static QString portsToText(const QVector<int> &ports);
    static QVector<int> textToPorts(const QString &text);

signals:
    void signalDeviceNum(int count);

public slots:
    void onConfigPort(int id, const QVector<int> &ports);

private:
    void initHeader();
    static kalui::TreeViewItem *newRow(const DeviceInfo &device, int number);
    static void writeIdentity(kalui::TreeViewItem *item, const DeviceInfo &device);
    static void applyLook(kalui::TreeViewItem *item, const DeviceInfo &device);
    static void writeOnlineUpgradeCode(kalui::TreeViewItem *item, int onlineUpgradeState);
};

} // namespace CorvexPlugin
