#pragma once

#include "Sheet.h"
#include "SpreadsheetGlobal.h"

#include <QString>
#include <QVector>

class QIODevice;

namespace Spreadsheet {

// A workbook held in memory: read from an .xlsx or .xls file, written as .xlsx.
class SPREADSHEET_EXPORT Workbook
{
public:
    // Files larger than this are refused before they are read.
    static constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

    int sheetCount() const { return m_sheets.size(); }
    // Sheets count from 1; null for an index outside the workbook.
    Sheet *sheet(int index);
    const Sheet *sheet(int index) const;
    Sheet &addSheet(const QString &name = QString());
    void clear() { m_sheets.clear(); }

    // Reads a workbook; the format is taken from the file's first bytes, not its name. On failure the
    // workbook is left unchanged and `error` says why.
    bool load(const QString &path, QString *error = nullptr);
    // The same from an open device, read to its end (a sequential one must already hold the whole file), or
    // from the bytes of a file.
    bool load(QIODevice *device, QString *error = nullptr);
    bool loadData(const QByteArray &data, QString *error = nullptr);
    // Writes the workbook as .xlsx, atomically: an existing file is replaced only once the new one is
    // complete.
    bool save(const QString &path, QString *error = nullptr) const;

private:
    QVector<Sheet> m_sheets;
};

} // namespace Spreadsheet
