#pragma once

#include <QByteArray>
#include <QString>

namespace Spreadsheet {

class Workbook;

// Reads the cell values of an .xlsx workbook (a zip of XML parts). Every size is bounded; damaged or
// incomplete files are refused with a reason.
class XlsxReader
{
public:
    static bool read(const QByteArray &data, Workbook &workbook, QString &error);
};

} // namespace Spreadsheet
