#pragma once

#include <QString>

namespace Spreadsheet {

class Workbook;

// Reads the cell values of a legacy .xls workbook through libfreexl.
class XlsReader
{
public:
    static bool read(const QString &path, Workbook &workbook, QString &error);
};

} // namespace Spreadsheet
