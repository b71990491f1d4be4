#pragma once

#include "LimitedChild.h"
#include "SpreadsheetGlobal.h"

#include <QByteArray>
#include <QString>

namespace Spreadsheet {

class Workbook;

// Reads the cell values of a legacy .xls workbook. libfreexl runs in the helper program corvex-xlsread, in a
// child process with memory and time limits: its faults on a damaged file end as an error here.
class SPREADSHEET_EXPORT XlsReader
{
public:
    // The helper installed beside this library.
    static QString helperPath();
    static LimitedChild::Limits defaultLimits();

    static bool read(const QByteArray &data, Workbook &workbook, QString &error);
    // The same with another helper program and other limits.
    static bool read(const QString &helper, const LimitedChild::Limits &limits, const QByteArray &data,
                     Workbook &workbook, QString &error);
    // Turns the helper's output into sheets; every length and position is checked.
    static bool decode(const QByteArray &stream, Workbook &workbook, QString &error);
};

} // namespace Spreadsheet
