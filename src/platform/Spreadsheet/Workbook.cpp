/*
 * Loads and saves a list of sheets held in memory. Both load() overloads end in loadData(), which
 * picks a reader by the leading bytes, lets it fill a separate workbook, checks the area of its
 * sheets and only then replaces the current content. Saving builds the complete file in memory
 * first and turns to the path only when that has succeeded.
 */
#include "Workbook.h"

#include "XlsReader.h"
#include "XlsxReader.h"
#include "XlsxWriter.h"

#include <QFile>
#include <QObject>
#include "RegularQFile.h"
#include "SafeFileWriter.h"

namespace Spreadsheet {

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

// The pointer goes into the sheet vector, so adding or clearing sheets, or a successful load, can
// leave it dangling. The reference from addSheet() is bound by the same rule.
Sheet *Workbook::sheet(int index)
{
    return index >= 1 && index <= m_sheets.size() ? &m_sheets[index - 1] : nullptr;
}

const Sheet *Workbook::sheet(int index) const
{
    return index >= 1 && index <= m_sheets.size() ? &m_sheets[index - 1] : nullptr;
}

// An unnamed sheet is numbered by its position: added to a workbook of two, it becomes "Sheet3".
// Duplicate names are not looked for.
Sheet &Workbook::addSheet(const QString &name)
{
    m_sheets.append(Sheet(name.isEmpty() ? QStringLiteral("Sheet%1").arg(m_sheets.size() + 1) : name));
    return m_sheets.last();
}

bool Workbook::load(const QString &path, QString *error)
{
    // Refused before a byte is read: anything but a regular file (a pipe or a device never ends), a file too large.
    QFile file;
    switch (FileGuard::RegularQFile::open(file, path, MaxFileSize)) {
    case FileGuard::FileCheck::Ok:
        break;
    case FileGuard::FileCheck::NotRegular:
        setError(error, QObject::tr("The file is not a regular file."));
        return false;
    case FileGuard::FileCheck::TooLarge:
        setError(error, QObject::tr("The file is too large."));
        return false;
    case FileGuard::FileCheck::Missing:
    case FileGuard::FileCheck::Unreadable:
        setError(error, QObject::tr("The file cannot be opened."));
        return false;
    }
    return load(&file, error);
}

bool Workbook::load(QIODevice *device, QString *error)
{
    // One byte more than allowed tells a file that is too large.
    const QByteArray data = device->read(MaxFileSize + 1);
    if (data.size() > MaxFileSize) {
        setError(error, QObject::tr("The file is too large."));
        return false;
    }
    // A random-access device with bytes left after a read within the limit has stopped early, and
    // a partial file must not be parsed.
    if (!device->atEnd() && !device->isSequential()) {
        setError(error, QObject::tr("The file could not be read completely."));
        return false;
    }
    return loadData(data, error);
}

bool Workbook::loadData(const QByteArray &data, QString *error)
{
    if (data.size() > MaxFileSize) {
        setError(error, QObject::tr("The file is too large."));
        return false;
    }
    Workbook loaded;
    QString why;
    bool ok = false;
    if (data.startsWith("PK\x03\x04"))
        ok = XlsxReader::read(data, loaded, why);
    else if (data.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)))
        ok = XlsReader::read(data, loaded, why);
    else
        why = QObject::tr("The file is not a workbook.");
    // Holds for both formats. Two cells, A1 and B1048576, already span 2,097,152 cells and refuse
    // the file, as the bound is 1,000,000.
    for (int index = 1; ok && index <= loaded.sheetCount(); ++index) {
        if (loaded.sheet(index)->usedRangeArea() > Sheet::MaxUsedRangeCells) {
            why = QObject::tr("Sheet %1 is too large.").arg(index);
            ok = false;
        }
    }
    if (!ok) {
        setError(error, why);
        return false;
    }
    *this = loaded;
    return true;
}

bool Workbook::save(const QString &path, QString *error) const
{
    QByteArray data;
    QString why;
    if (!XlsxWriter::write(*this, data, why)) {
        setError(error, why);
        return false;
    }
    if (!FileGuard::SafeFileWriter::writeFile(path, data, &why)) {
        setError(error, QObject::tr("The file cannot be written: %1").arg(why));
        return false;
    }
    return true;
}

} // namespace Spreadsheet
