/*
 * Turns device CSV files into device records and writes report lines to a file. An import goes
 * from the path overload, which opens and checks the file, to the device overload; parse then
 * feeds libcsv in chunks, and ImportRowRules converts the collected rows. ParseState carries rows
 * and failure flags from the libcsv callbacks back to the read loop. Failures store their text
 * through fail, and errorText keeps the last one even after a later success.
 */
#include "Public/Csv/CSVController.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVConvert.h"
#include "Public/Csv/CsvOfstream.h"
#include "Public/Import/ImportRowRules.h"

#include "kalui/TextConvert.h"

#include "RegularQFile.h"
#include "SafeFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// libcsv's parser state while it is inside a field.
constexpr int FieldBegun = 2;

} // namespace

CSVController::CSVController(QObject *user)
    : QObject(nullptr)
{
    csv_init(&m_parser, 0);
}

CSVController::~CSVController()
{
    // With null callbacks a half-read field is dropped instead of being delivered to a ParseState
    // that no longer exists.
    csv_fini(&m_parser, nullptr, nullptr, nullptr);
    csv_free(&m_parser);
    delete m_exportStream;
}

QString CSVController::errorText() const
{
    return m_errorText;
}

QString CSVController::headerText()
{
    return tr("Incorrect file header: the first line must be Ip,Port,Admin,Password.");
}

bool CSVController::fail(const QString &text)
{
    m_errorText = text;
    return false;
}

// Called by libcsv for each finished field. The extra 1 stands for the separator, so a row of many
// empty fields reaches the limit too: 65536 of them still pass, one more sets tooLong. A callback
// cannot stop the parser, so it only sets flags that parse tests after the chunk.
void CSVController::fieldToList(void *field, size_t size, void *data)
{
    auto *state = static_cast<ParseState *>(data);
    state->rowBytes += qint64(size) + 1;
    if (state->rowBytes > MaxRecordBytes) {
        state->tooLong = true;
        return;
    }
    const QByteArray bytes(static_cast<const char *>(field), int(size));
    state->row.append(kalui::ConvertToUnicode(bytes));
    if (state->records.isEmpty() && state->row.size() > ImportRowRules::CsvFieldCount)
        state->badHeader = true;
}

// Called by libcsv at the end of each row. Too few fields in the first row can only be known here,
// while too many are already noticed in fieldToList.
void CSVController::rowToList(int, void *data)
{
    auto *state = static_cast<ParseState *>(data);
    if (state->records.isEmpty() && state->row.size() != ImportRowRules::CsvFieldCount)
        state->badHeader = true;
    state->records.append(state->row);
    state->row.clear();
    state->rowBytes = 0;
}

bool CSVController::parse(QIODevice *device, QList<QStringList> &records)
{
    // An import that failed midway leaves parser state and buffered bytes behind, so each run
    // starts with a fresh parser.
    csv_free(&m_parser);
    csv_init(&m_parser, 0);
    ParseState state;
    char chunk[1024];
    for (;;) {
        const qint64 got = device->read(chunk, sizeof chunk);
        if (got < 0)
            return fail(tr("Read the file failed."));
        if (got == 0)
            break;
        // This also rejects UTF-16 text, where every ASCII character carries a zero byte.
        if (memchr(chunk, '\0', size_t(got)))
            return fail(tr("The file holds a NUL byte; it is not a device list."));
        // csv_parse returns the number of bytes it processed; a smaller number than it was given
        // means that it stopped on an error.
        if (csv_parse(&m_parser, chunk, size_t(got), fieldToList, rowToList, &state) != size_t(got))
            return fail(tr("Read the file failed: %1").arg(QString::fromUtf8(csv_strerror(csv_error(&m_parser)))));
        // The buffer size is tested as well because an unfinished field has not reached
        // fieldToList yet; after an unclosed quote the buffer would otherwise grow until the end
        // of the file.
        if (state.tooLong || csv_get_buffer_size(&m_parser) > size_t(MaxRecordBytes))
            return fail(tr("A line of the file is too long; it is not a device list."));
        // The rest of a file with a wrong first line is never read.
        if (state.badHeader)
            return fail(headerText());
    }
    // Not strict, but a quote still open at the end of the file means the rest of the file was swallowed
    // into one field.
    if (m_parser.quoted && m_parser.pstate == FieldBegun)
        return fail(tr("A quoted field of the file is not closed."));
    // Delivers the last field and row when the file does not end in a line break, which is why
    // tooLong is tested once more below.
    if (csv_fini(&m_parser, fieldToList, rowToList, &state) != 0)
        return fail(tr("Read the file failed."));
    if (state.tooLong)
        return fail(tr("A line of the file is too long; it is not a device list."));
    // Assigned only after all checks, so a failed parse leaves the caller's list untouched.
    records = state.records;
    return true;
}

bool CSVController::importDevices(QVector<DeviceInfo> &devices, const QString &path)
{
    if (path.isEmpty())
        return fail(tr("Please select the import file."));
    // Only a regular file: a pipe or a device would never end.
    QFile file;
    switch (FileGuard::RegularQFile::open(file, path, MaxFileBytes)) {
    case FileGuard::FileCheck::Ok:
        break;
    case FileGuard::FileCheck::NotRegular:
        return fail(tr("The file is not a regular file."));
    case FileGuard::FileCheck::TooLarge:
        return fail(tr("The file is too large; it is not a device list."));
    case FileGuard::FileCheck::Missing:
    case FileGuard::FileCheck::Unreadable:
        return fail(tr("Open the file failed."));
    }
    return importDevices(devices, &file);
}

bool CSVController::importDevices(QVector<DeviceInfo> &devices, QIODevice *device)
{
    QList<QStringList> records;
    if (!parse(device, records))
        return false;
    if (ImportRowRules::devicesFromCsv(records, devices) != ImportRowRules::Verdict::Ok)
        return fail(headerText());
    return true;
}

bool CSVController::importDevicesFromData(QVector<DeviceInfo> &devices, const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    // The data must be set before opening, since QBuffer ignores setData while it is open.
    buffer.open(QIODevice::ReadOnly);
    return importDevices(devices, &buffer);
}

bool CSVController::exportReport(const QString &path, std::vector<std::string> lines)
{
    if (path.isEmpty())
        return fail(tr("Please select the export file."));
    // Each line ends in CR LF, line breaks inside it too; the old file stays unless the new one is complete.
    QByteArray bytes;
    for (const std::string &line : lines) {
        // Nothing is quoted or escaped here, so lines must arrive as finished CSV text. Breaks
        // inside them must be a bare LF, because CR LF would become CR CR LF.
        bytes += QByteArray::fromStdString(line).replace('\n', "\r\n");
        bytes += "\r\n";
    }
    // A device or a pipe in the target's place is never written nor replaced: the export fails.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return fail(tr("Export file failed."));
    FileGuard::SafeFileWriter file(path);
    if (!file.open())
        return fail(tr("Open the file failed."));
    return file.write(bytes) && file.commit() ? true : fail(tr("Export file failed."));
}

bool CSVController::openExport(const QString &path)
{
    if (path.isEmpty())
        return fail(tr("Please select the export file."));
    // A stream left from an earlier export is closed by its destructor before the new one opens.
    // After a failed open the closed stream object stays until closeExport, the next openExport or
    // the destructor frees it.
    delete m_exportStream;
    m_exportStream = new mini::csv::ofstream(kalui::ConvertFromUnicode(path).toStdString());
    if (!m_exportStream->is_open())
        return fail(tr("Open the file failed."));
    return true;
}

void CSVController::closeExport()
{
    if (!m_exportStream)
        return;
    if (m_exportStream->is_open())
        m_exportStream->close();
    delete m_exportStream;
    m_exportStream = nullptr;
}

} // namespace CorvexPlugin
