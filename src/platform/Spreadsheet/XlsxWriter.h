#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "SpreadsheetGlobal.h"

namespace Spreadsheet {

class Workbook;

// Packs a workbook into the bytes of an .xlsx file: texts as inline strings, numbers and flags as values.
class SPREADSHEET_EXPORT XlsxWriter
{
public:
    static bool write(const Workbook &workbook, QByteArray &data, QString &error);
    // Packs named parts (path in the archive, content) into the bytes of a zip file, in their order.
    static bool pack(const QList<QPair<QString, QByteArray>> &entries, QByteArray &data, QString &error);
};

} // namespace Spreadsheet
