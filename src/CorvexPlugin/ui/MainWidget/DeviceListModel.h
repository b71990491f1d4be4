#pragma once

#include "ui/MainWidget/DeviceRow.h"
#include "ui/MainWidget/DeviceRowIndex.h"

#include "kalui/HeaderData.h"

#include <QAbstractTableModel>
#include <QMap>
#include <QVector>

#include <vector>

namespace CorvexPlugin {

struct DeviceInfo;

// The device table: one row per managed device, twelve columns, and the item roles that carry buttons,
// status codes, offline flags and everything read back from a row. Each row is one compact record; images,
// colours and texts that follow from its state are made when the view asks for them.
class DeviceListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn,
        IdColumn,
        TypeColumn,
        ModelColumn,
        IpColumn,
        PortColumn,
        ChannelColumn,
        SoftwareColumn,
        SerialColumn,
        ConfigStatusColumn,
        OperationColumn,
        DeviceStatusColumn,
        ColumnCount
    };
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
        // What the table sorts by: the running number for the ID column, the status shown for the two status
        // columns, the shown text for the others.
        SortKeyRole = 3290,
    };
    // Status codes the model writes.
    enum StatusCode {
        StatusNone = -4,
        WaitUpgrade = -30,
        UpgradeFailure = -1,
        UnknownUpgrade = -2,
        NeedUpgrade = -3,
        NotNeedUpgrade = 102,
        UpgradeSuccess = 101
    };
    using Rows = std::vector<DeviceRow>;

    // Header images of the filter icons (header role 1257 holds the path): no filter set, a filter set.
    static const char *const kFilterNormalIcon;
    static const char *const kFilterActiveIcon;

    explicit DeviceListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    void addDevice(const DeviceInfo &device);
    void reloadDevices(const QVector<DeviceInfo> &devices);
    // reloadDevices in two steps: the rows are built on any thread (they touch no model and no image), numbered
    // from firstNumber, and inserted on the GUI thread, which takes them over.
    static Rows reloadRows(const QVector<DeviceInfo> &devices, int firstNumber = 1);
    void insertReloadedRows(Rows rows);
    // Appends built rows without announcing a count: one slice of a larger fill.
    void appendRows(Rows::iterator first, Rows::iterator last);
    // Removes every row.
    void clear();
    void updateDevice(const DeviceInfo &device);
    void updateDeviceIp(const DeviceInfo &device, int row);
    void setIpcDeviceInfo(const DeviceInfo &recorder, const QVector<DeviceInfo> &cameras);
    DeviceInfo deviceInfoAt(int row) const;
    bool removeDeviceRow(int row);
    // Removes the given rows (in any order) in one pass.
    void removeDeviceRows(const QVector<int> &rows);
    // The ID column shows every row's number again, from 1, with this many digits.
    void renumberRows(int digits);

    // The first and the last row showing this address and port; -1 when none does.
    int firstRowOf(const QString &ip, int port) const;
    int lastRowOf(const QString &ip, int port) const;
    bool isChecked(int row) const;
    bool isCheckEnabled(int row) const;
    void setCheckEnabled(int row, bool enabled);

    static QString portsToText(const QVector<int> &ports);
    static QVector<int> textToPorts(const QString &text);

signals:
    void signalDeviceNum(int count);

public slots:
    void onConfigPort(int id, const QVector<int> &ports);

private:
    void initHeader();
    static DeviceRow newRow(const DeviceInfo &device, int number);
    static void writeIdentity(DeviceRow &row, const DeviceInfo &device);
    static void applyLook(DeviceRow &row, const DeviceInfo &device);
    static void writeOnlineUpgradeCode(DeviceRow &row, int onlineUpgradeState);
    QVariant sortKey(const DeviceRow &row, const QModelIndex &index) const;
    QVariant stateData(const DeviceRow &row, int column, int role) const;
    QVariant buttonData(const DeviceRow &row, int column, int role) const;
    bool writeField(DeviceRow &row, int rowNumber, int column, int role, const QVariant &value);
    void rowChanged(int row);
    QString className(int deviceClass) const;

    Rows m_rows;
    DeviceRowIndex m_index;
    kalui::HeaderData m_header;
    mutable QHash<int, QString> m_classNames; // device class -> its name, made once per class
};

} // namespace CorvexPlugin
