#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// The row rules of device list files, shared by the readers, the add pages and the fuzz targets: which rows
// a CSV or spreadsheet device list holds and what each becomes.
class ImportRowRules
{
public:
    enum class Verdict { Ok, BadHeader, BadRow };

    // A CSV device list's first line, as written: exactly four comma-separated names (raw commas count,
    // quotes are not interpreted).
    static bool csvHeaderLineOk(QByteArray line);
    // The parsed records of a CSV device list: the first is the four-field header; later records with
    // another number of fields are skipped; a port that is no number becomes 0. `devices` is replaced.
    static Verdict devicesFromCsv(const QList<QStringList> &records, QVector<DeviceInfo> &devices);
    // The rows of one sheet: the first is the header; any later row shorter than six cells or missing one of
    // its first four rejects the whole workbook. Devices are appended, marked for offline add.
    static Verdict devicesFromSheet(const QList<QList<QVariant>> &rows, QVector<DeviceInfo> &devices);

    static constexpr int CsvFieldCount = 4;
    static constexpr int SheetColumnCount = 6;
    static constexpr int SheetRequiredColumns = 4;
};

} // namespace CorvexPlugin
