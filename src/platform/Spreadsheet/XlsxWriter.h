#pragma once

#include <QByteArray>
#include <QString>

namespace Spreadsheet {

class Workbook;

// Packs a workbook into the bytes of an .xlsx file: texts as inline strings, numbers and flags as values.
class XlsxWriter
{
public:
    static bool write(const Workbook &workbook, QByteArray &data, QString &error);
};

} // namespace Spreadsheet
