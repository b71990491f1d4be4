/*
 * Turns CSV records or sheet rows that are already split into cells into device entries. Both
 * readers pass over row 0 as the header, but they treat bad rows differently: the CSV reader skips
 * one and goes on, while the sheet reader stops at the first.
 */
#include "Public/Import/ImportRowRules.h"

#include "Common/Device/DeviceInfo.h"

namespace CorvexPlugin {

namespace {

bool isEmptyCell(const QVariant &cell)
{
    return !cell.isValid() || cell.isNull() || cell.toString().isEmpty();
}

} // namespace

bool ImportRowRules::csvHeaderLineOk(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return QString::fromLocal8Bit(line).split(QLatin1Char(','), Qt::KeepEmptyParts).size() == CsvFieldCount;
}

ImportRowRules::Verdict ImportRowRules::devicesFromCsv(const QList<QStringList> &records, QVector<DeviceInfo> &devices)
{
    // An empty record list passes and gives Ok with no devices.
    if (!records.isEmpty() && records.first().size() != CsvFieldCount)
        return Verdict::BadHeader;
    QVector<DeviceInfo> parsed;
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &fields = records.at(i);
        if (fields.size() != CsvFieldCount)
            continue;
        DeviceInfo device;
        device.ip = fields.at(0);
        bool ok = false;
        // Text such as "80a" gives port 0, and the device is kept.
        device.port = fields.at(1).toInt(&ok, 10);
        if (!ok)
            device.port = 0;
        device.userName = fields.at(2);
        device.password = fields.at(3);
        parsed.append(device);
    }
    // Assigned only here, so BadHeader leaves the caller's list untouched.
    devices = parsed;
    return Verdict::Ok;
}

ImportRowRules::Verdict ImportRowRules::devicesFromSheet(const QList<QList<QVariant>> &rows,
                                                         QVector<DeviceInfo> &devices)
{
    for (int r = 1; r < rows.size(); ++r) {
        const QList<QVariant> &row = rows.at(r);
        // Devices from earlier rows are already appended at this point, so a caller must check the
        // verdict before using the list.
        if (row.size() < SheetColumnCount)
            return Verdict::BadRow;
        for (int c = 0; c < SheetRequiredColumns; ++c) {
            if (isEmptyCell(row.at(c)))
                return Verdict::BadRow;
        }
        DeviceInfo device;
        device.ip = row.at(0).toString();
        device.port = row.at(1).toInt();
        device.userName = row.at(2).toString();
        device.password = row.at(3).toString();
        // Cells 4 and 5 must exist but may be empty; the field then keeps its default.
        if (!isEmptyCell(row.at(4)))
            device.deviceName = row.at(4).toString();
        if (!isEmptyCell(row.at(5)))
            device.software = row.at(5).toString();
        device.offlineAdd = true;
        devices.append(device);
    }
    return Verdict::Ok;
}

} // namespace CorvexPlugin
