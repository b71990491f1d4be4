#pragma once

#include "QuarnDeviceInfo.h"

#include <QStandardItemModel>

namespace CorvexPlugin {

// The 22-column table of the devices LAN discovery reports, one row per device; a row is found again by its
// serial-number (column 9) and MAC (column 11) texts.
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
    enum Role { NotActivatedRole = Qt::UserRole + 1, AddressSortRole = Qt::UserRole + 3010 };

    explicit QuarnFuncModel(QObject *parent = nullptr);
    ~QuarnFuncModel() override;

    void addDevice(const QUARN_DEVICE_INFO_V40 *record);
    void removeDevice(const QUARN_DEVICE_INFO_V40 *record);
    void updateDevice(const QUARN_DEVICE_INFO_V40 *record);

    // The row of a device, or -1.
    int rowOf(const QString &serial, const QString &mac) const;

private:
    void writeCells(int row, const QUARN_DEVICE_INFO_V40 &record, bool newRow);
    void setText(int row, int column, const QString &text);
    void setAddress(int row, int column, const QString &text, bool newRow);
    void renumberFrom(int row);
};

} // namespace CorvexPlugin
