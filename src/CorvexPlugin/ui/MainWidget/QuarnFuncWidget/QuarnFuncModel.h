#pragma once

#include "QuarnDeviceInfo.h"

#include <QHash>
#include <QStandardItemModel>
#include <QVector>

namespace CorvexPlugin {

// The 22-column table of the devices LAN discovery reports, one row per device; a row is found again by the
// device's MAC key (quarnMacKey, the discovery library's key too), kept in the MAC cell under MacKeyRole, in
// constant time.
class QuarnFuncModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column {
        CheckColumn = 0,
        IdColumn = 1,
        ActivateColumn = 3,
        IpColumn = 4,
        PortColumn = 5,
        GatewayColumn = 7,
        HttpPortColumn = 8,
        SerialColumn = 9,
        MaskColumn = 10,
        MacColumn = 11,
        ColumnCount = 22
    };
    enum Role {
        NotActivatedRole = Qt::UserRole + 1,
        MacKeyRole = Qt::UserRole + 2,
        AddressSortRole = Qt::UserRole + 3010
    };

    explicit QuarnFuncModel(QObject *parent = nullptr);
    ~QuarnFuncModel() override;

    // Appends a row built whole, so that the views see one insertion and no cell changes. A device that has a
    // row already gets it rewritten instead.
    void addDevice(const QUARN_DEVICE_INFO_V40 *record);
    void removeDevice(const QUARN_DEVICE_INFO_V40 *record);
    // Removes the rows of these devices, runs of neighbouring rows at once, and numbers the rest once.
    void removeDevices(const QVector<QString> &macKeys);
    // Rewrites columns 2 to 21 of the device's row (its serial number too) as one change of the row.
    void updateDevice(const QUARN_DEVICE_INFO_V40 *record);

    // Unticks every row as one change of the check-box column.
    void untickAll();

    // The row of a device, or -1.
    int rowOf(const QString &macKey) const;
    QString macKey(int row) const;

private:
    void writeCells(const QVector<QStandardItem *> &cells, const QUARN_DEVICE_INFO_V40 &record);
    void renumberFrom(int row);
    void forgetRows(int first, int last);

    QHash<QString, QStandardItem *> m_rows; // the MAC cell of each row, by key
};

} // namespace CorvexPlugin
