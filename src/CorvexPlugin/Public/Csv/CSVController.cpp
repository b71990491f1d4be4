#include "Public/Csv/CSVController.h"

#include "Public/Csv/CSVConvert.h"
#include "Public/Csv/CsvOfstream.h"

#include "kalui/TextConvert.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// libcsv's parser state while it is inside a field.
constexpr int FieldBegun = 2;

struct FileCloser
{
    void operator()(FILE *file) const { fclose(file); }
};

} // namespace

CSVController::CSVController(QObject *user) : QObject(nullptr)
{
    csv_init(&m_parser, 0);
}

CSVController::~CSVController()
{
    csv_fini(&m_parser, nullptr, nullptr, nullptr);
    csv_free(&m_parser);
    delete m_exportStream;
}

QString CSVController::errorText() const
{
    return m_errorText;
}

bool CSVController::fail(const QString &text)
{
    m_errorText = text;
    return false;
}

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
}

void CSVController::rowToList(int, void *data)
{
    auto *state = static_cast<ParseState *>(data);
    state->records.append(state->row);
    state->row.clear();
    state->rowBytes = 0;
}

bool CSVController::parseFile(const QString &path, QList<QStringList> &records)
{
    const QByteArray localPath = kalui::ConvertFromUnicode(path);
    csv_free(&m_parser);
    csv_init(&m_parser, 0);
    std::unique_ptr<FILE, FileCloser> file(fopen(localPath.constData(), "rb"));
    if (!file)
        return fail(tr("Open the file failed."));

    ParseState state;
    char chunk[1024];
    for (;;) {
        const size_t got = fread(chunk, 1, sizeof chunk, file.get());
        if (got == 0)
            break;
        if (memchr(chunk, '\0', got))
            return fail(tr("The file holds a NUL byte; it is not a device list."));
        if (csv_parse(&m_parser, chunk, got, fieldToList, rowToList, &state) != got)
            return fail(tr("Read the file failed: %1").arg(QString::fromUtf8(csv_strerror(csv_error(&m_parser)))));
        if (state.tooLong || csv_get_buffer_size(&m_parser) > size_t(MaxRecordBytes))
            return fail(tr("A line of the file is too long; it is not a device list."));
    }
    if (ferror(file.get()))
        return fail(tr("Read the file failed."));
    // Not strict, but a quote still open at the end of the file means the rest of the file was swallowed
    // into one field.
    if (m_parser.quoted && m_parser.pstate == FieldBegun)
        return fail(tr("A quoted field of the file is not closed."));
    if (csv_fini(&m_parser, fieldToList, rowToList, &state) != 0)
        return fail(tr("Read the file failed."));
    if (state.tooLong)
        return fail(tr("A line of the file is too long; it is not a device list."));
    records = state.records;
    return true;
}

bool CSVController::importDevices(QVector<DeviceInfo> &devices, const QString &path)
{
    if (path.isEmpty())
        return fail(tr("Please select the import file."));
    QList<QStringList> records;
    if (!parseFile(path, records))
        return false;
    if (!records.isEmpty() && records.first().size() != 4)
        return fail(tr("Incorrect file header: the first line must be Ip,Port,Admin,Password."));

    QVector<DeviceInfo> parsed;
    for (int i = 1; i < records.size(); ++i) {
        const QStringList &fields = records.at(i);
        if (fields.size() != 4)
            continue;
        DeviceInfo device;
        device.ip = fields.at(0);
        bool ok = false;
        device.port = fields.at(1).toInt(&ok, 10);
        if (!ok)
            device.port = 0;
        device.userName = fields.at(2);
        device.password = fields.at(3);
        parsed.append(device);
    }
    devices = parsed;
    return true;
}

bool CSVController::exportReport(const QString &path, std::vector<std::string> lines)
{
    if (path.isEmpty())
        return fail(tr("Please select the export file."));
    // Written beside the target and renamed over it at the end, so a failed write never leaves half a report
    // in place of the old one. Where no file can be made beside it, or the target is no plain file (a device, a
    // link), the target is written directly.
    QString temporary;
    const QFileInfo target(path);
    if (!target.exists() || (target.isFile() && !target.isSymLink())) {
        QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(false);
        if (file.open())
            temporary = file.fileName();
    }
    if (!openExport(temporary.isEmpty() ? path : temporary)) {
        if (!temporary.isEmpty())
            QFile::remove(temporary);
        return false;
    }
    bool written = CSVConvert::CSVExport(*m_exportStream, lines);
    m_exportStream->close();
    written = written && !m_exportStream->fail();
    closeExport();
    if (written && !temporary.isEmpty())
        written = std::rename(kalui::ConvertFromUnicode(temporary).constData(),
                              kalui::ConvertFromUnicode(path).constData()) == 0;
    if (!written && !temporary.isEmpty())
        QFile::remove(temporary);
    return written ? true : fail(tr("Export file failed."));
}

bool CSVController::openExport(const QString &path)
{
    if (path.isEmpty())
        return fail(tr("Please select the export file."));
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
