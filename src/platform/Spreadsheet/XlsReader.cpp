/*
 * Reads .xls bytes by handing them to a helper program and turning the records it prints into
 * sheets. read() puts the bytes into a file in memory, runs the helper on it through LimitedChild
 * and passes the collected output to decode(). decode() fills a workbook of its own and assigns it
 * to the caller's only at a proper end record, so a stream cut short or holding a bad record
 * changes nothing there.
 */
#include "XlsReader.h"

#include "CellBudget.h"
#include "Workbook.h"
#include "XlsStream.h"

#include <QFileInfo>
#include <QObject>

#include <cstring>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Spreadsheet {

namespace {

// Reads fixed-size fields from the helper's output without ever passing its end.
class StreamCursor
{
public:
    explicit StreamCursor(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_offset >= m_bytes.size(); }
    // Compares with the bytes left instead of adding to the offset, so a large size cannot
    // overflow the sum. A failed take leaves the offset where it was.
    bool take(void *into, int size)
    {
        if (size < 0 || m_bytes.size() - m_offset < size)
            return false;
        std::memcpy(into, m_bytes.constData() + m_offset, size_t(size));
        m_offset += size;
        return true;
    }
    bool takeU32(uint32_t &value) { return take(&value, sizeof value); }
    bool takeText(QString &text)
    {
        uint32_t length = 0;
        // The length is bounded while still unsigned; 0xFFFFFFFF cast to int first would be -1 and
        // pass the comparison with the bytes left.
        if (!takeU32(length) || length > XlsStream::MaxTextBytes || m_bytes.size() - m_offset < int(length))
            return false;
        text = QString::fromUtf8(m_bytes.constData() + m_offset, int(length));
        m_offset += int(length);
        return true;
    }

private:
    // Only a reference: the byte array must outlive the cursor.
    const QByteArray &m_bytes;
    int m_offset = 0;
};

// `sheet` matters for SheetUnreadable alone. Codes without a case of their own, unknown ones
// included, get the general message.
QString failureText(uint32_t failure, uint32_t sheet)
{
    switch (failure) {
    case XlsStream::NoSheets:
        return QObject::tr("The workbook lists no sheets.");
    case XlsStream::SheetUnreadable:
        return QObject::tr("Sheet %1 cannot be read.").arg(sheet);
    case XlsStream::TooManyCells:
        return QObject::tr("The workbook declares too many cells.");
    case XlsStream::OutOfMemory:
        return QObject::tr("The .xls workbook is too large to read.");
    default:
        return QObject::tr("The file is not a readable .xls workbook.");
    }
}

QString outcomeText(LimitedChild::Outcome outcome)
{
    switch (outcome) {
    case LimitedChild::Outcome::TimedOut:
        return QObject::tr("Reading the .xls workbook took too long; the file may be damaged.");
    case LimitedChild::Outcome::OutputTooLarge:
        return QObject::tr("The .xls workbook holds too much data.");
    case LimitedChild::Outcome::Crashed:
        return QObject::tr("The .xls workbook is damaged; its reader stopped on it.");
    case LimitedChild::Outcome::NotStarted:
        return QObject::tr("The .xls reader cannot be started.");
    default:
        return QObject::tr("The file is not a readable .xls workbook.");
    }
}

// The workbook's bytes as a file the helper can open and seek, without a file on disk.
int memoryFile(const QByteArray &data)
{
    // Close-on-exec keeps the descriptor from being inherited by other programs this process may
    // start meanwhile.
    const int fd = ::memfd_create("corvex-xls", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    qint64 written = 0;
    while (written < data.size()) {
        // write() may accept fewer bytes than asked for, so the loop goes on after the last
        // accepted one. The descriptor is closed here on failure; on success the caller owns it.
        const ssize_t wrote = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (wrote <= 0) {
            ::close(fd);
            return -1;
        }
        written += wrote;
    }
    return fd;
}

} // namespace

QString XlsReader::helperPath()
{
    // Looks up the file that holds this very function, so the helper is found beside the library
    // wherever that was loaded from. The path is empty when the lookup fails.
    Dl_info info;
    if (::dladdr(reinterpret_cast<void *>(&XlsReader::helperPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QStringLiteral("/corvex-xlsread");
}

LimitedChild::Limits XlsReader::defaultLimits()
{
    return LimitedChild::Limits();
}

bool XlsReader::read(const QByteArray &data, Workbook &workbook, QString &error)
{
    return read(helperPath(), defaultLimits(), data, workbook, error);
}

bool XlsReader::read(const QString &helper, const LimitedChild::Limits &limits, const QByteArray &data,
                     Workbook &workbook, QString &error)
{
    const int fd = memoryFile(data);
    if (fd < 0) {
        error = QObject::tr("The file cannot be read.");
        return false;
    }
    QByteArray stream;
    // The writes left the descriptor's position at the end of the data. Opening it by its /proc
    // path gives the child a position of its own, starting at 0.
    const LimitedChild::Outcome outcome = LimitedChild::run(helper, {QStringLiteral("/proc/self/fd/3")}, fd, limits,
                                                            stream);
    ::close(fd);
    // After the other outcomes the output may be cut off anywhere, so it is not decoded.
    if (outcome != LimitedChild::Outcome::Finished && outcome != LimitedChild::Outcome::Failed) {
        error = outcomeText(outcome);
        return false;
    }
    // A helper that failed says why in its stream; decode() reports that reason.
    if (!decode(stream, workbook, error))
        return false;
    // A complete stream does not outweigh a helper that reported failure. `workbook` has been
    // assigned by now, so the caller must not use it after a false result.
    if (outcome == LimitedChild::Outcome::Failed) {
        error = outcomeText(outcome);
        return false;
    }
    return true;
}

bool XlsReader::decode(const QByteArray &stream, Workbook &workbook, QString &error)
{
    StreamCursor cursor(stream);
    char magic[sizeof XlsStream::Magic];
    if (!cursor.take(magic, sizeof magic) || std::memcmp(magic, XlsStream::Magic, sizeof magic) != 0) {
        error = outcomeText(LimitedChild::Outcome::Failed);
        return false;
    }
    const QString damaged = QObject::tr("The .xls workbook is damaged; its reader stopped on it.");
    Workbook read;
    // Points into `read`, whose vector may move when a sheet is added, so each sheet record sets
    // it anew. While it is null, a cell record is refused as belonging to no sheet.
    Sheet *sheet = nullptr;
    // The helper holds to the budget; a helper subverted by its input is held to it here.
    long long cells = 0;
    while (!cursor.atEnd()) {
        unsigned char tag = 0;
        cursor.take(&tag, 1);
        uint32_t first = 0;
        uint32_t second = 0;
        switch (tag) {
        case XlsStream::SheetTag: {
            QString name;
            if (!cursor.takeText(name) || uint32_t(read.sheetCount()) >= XlsStream::MaxSheets) {
                error = damaged;
                return false;
            }
            sheet = &read.addSheet(name);
            break;
        }
        case XlsStream::NumberTag:
        case XlsStream::TextTag: {
            QVariant value;
            // A record cut short leaves `value` invalid, which the check below the budget turns
            // into an error.
            if (tag == XlsStream::NumberTag) {
                double number = 0;
                if (cursor.takeU32(first) && cursor.takeU32(second) && cursor.take(&number, sizeof number))
                    value = number;
            } else {
                QString text;
                if (cursor.takeU32(first) && cursor.takeU32(second) && cursor.takeText(text))
                    value = text;
            }
            // Counts records, not positions: a cell sent twice costs two.
            if (++cells > MaxDeclaredCells) {
                error = failureText(XlsStream::TooManyCells, 0);
                return false;
            }
            // The upper bounds are tested on the unsigned values, before the casts to int;
            // setCell() then refuses a row or column 0.
            if (!sheet || !value.isValid() || first > uint32_t(Sheet::MaxRows) || second > uint32_t(Sheet::MaxColumns)
                || !sheet->setCell(int(first), int(second), value)) {
                error = damaged;
                return false;
            }
            break;
        }
        case XlsStream::FailTag:
            error = cursor.takeU32(first) && cursor.takeU32(second) ? failureText(first, second) : damaged;
            return false;
        case XlsStream::EndTag:
            // Bytes after the end record mean a malformed stream, even though the sheets before it
            // were complete.
            if (!cursor.atEnd()) {
                error = damaged;
                return false;
            }
            workbook = read;
            return true;
        default:
            error = damaged;
            return false;
        }
    }
    // No end record: the helper stopped part way.
    error = damaged;
    return false;
}

} // namespace Spreadsheet
