/*
 * Turns a settings template file into rows of cells and writes new, empty templates. Reading runs
 * from readRows, which loads the whole file within its size limit, through decode to Unicode text
 * and on to rowsOfText, which cuts the text into lines and passes those holding data to
 * splitCells. There libcsv delivers the cells through collectCell. Failures come back as states,
 * and apart from the fallback codec nothing is kept between calls. checkPath stands apart:
 * readRows does not call it.
 */
#include "Public/Csv/SettingsTemplateFile.h"

#include "RegularFile.h"
#include "SafeFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

#include <csv.h>

namespace CorvexPlugin {

namespace {

struct CellCollector
{
    QStringList cells;
    int maxCells = 0;
    bool cut = false;
};

// libcsv passes back as `data` the collector given to csv_parse and csv_fini. With maxCells at
// 256, a row of exactly 256 cells passes; the 257th is dropped and sets `cut`.
void collectCell(void *field, size_t size, void *data)
{
    auto *collector = static_cast<CellCollector *>(data);
    if (collector->cells.size() >= collector->maxCells) {
        collector->cut = true;
        return;
    }
    collector->cells << QString::fromUtf8(static_cast<const char *>(field), int(size));
}

// Blanks around a cell are data (a password may end in one); libcsv trims nothing then.
int noSpace(unsigned char)
{
    return 0;
}

} // namespace

SettingsTemplateFile::PathState SettingsTemplateFile::checkPath(const QString &path, int maxLength)
{
    // Tested before the lookup on disk, where an empty path would come out as PathMissing.
    if (path.isEmpty())
        return PathEmpty;
    if (path.size() > maxLength)
        return PathTooLong;
    const QFileInfo info(path);
    if (!info.exists())
        return PathMissing;
    return info.isFile() ? PathOk : PathNotFile;
}

QString SettingsTemplateFile::pathMessage(PathState state)
{
    switch (state) {
    case PathOk:
        return QString();
    case PathEmpty:
        return tr("The file path cannot be empty.");
    case PathTooLong:
        return tr("The file path is too long.");
    case PathMissing:
    case PathNotFile:
        break;
    }
    return tr("The file path is incorrect.");
}

QTextCodec *SettingsTemplateFile::fallbackCodec()
{
    static QTextCodec *const codec = QTextCodec::codecForName("GB18030");
    // GB18030 may be absent from a Qt build; Latin-1 is built in, so decode still has a codec to
    // call.
    return codec ? codec : QTextCodec::codecForName("ISO-8859-1");
}

QString SettingsTemplateFile::decode(const QByteArray &bytes)
{
    QString text;
    if (QTextCodec *unicode = QTextCodec::codecForUtfText(bytes, nullptr)) {
        text = unicode->toUnicode(bytes);
    } else {
        QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
        QTextCodec::ConverterState state;
        text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        // remainingChars catches a sequence broken off at the very end, which does not count as
        // invalid. The GBK bytes C4 E3, for example, are no UTF-8, because E3 cannot continue C4,
        // so the whole text is decoded again with the fallback.
        if (state.invalidChars > 0 || state.remainingChars > 0)
            text = fallbackCodec()->toUnicode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList SettingsTemplateFile::splitCells(const QString &line, int maxCells, bool *cut)
{
    csv_parser parser;
    csv_init(&parser, 0);
    csv_set_space_func(&parser, noSpace);
    CellCollector collector;
    collector.maxCells = maxCells;
    const QByteArray bytes = line.toUtf8();
    csv_parse(&parser, bytes.constData(), size_t(bytes.size()), collectCell, nullptr, &collector);
    // The line carries no line end, so its last cell comes only from here: for `a,b` csv_parse
    // delivers a and csv_fini delivers b.
    csv_fini(&parser, collectCell, nullptr, &collector);
    csv_free(&parser);
    if (cut)
        *cut = collector.cut;
    return collector.cells;
}

SettingsTemplateFile::ReadState SettingsTemplateFile::rowsOfText(const QString &text, QVector<Row> &rows, int *badLine)
{
    // Line by line, each held to its bounds before its cells are kept.
    QVector<Row> read;
    int lineNumber = 0;
    // Lines are cut at LF before libcsv sees them, so even a quoted cell cannot hold a line break.
    // The pass at start == size sees the empty piece after a final LF and skips it as blank.
    for (int start = 0; start <= text.size();) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        ++lineNumber;
        const QStringRef line = text.midRef(start, end - start);
        start = end + 1;
        if (lineNumber <= 2 || line.trimmed().isEmpty())
            continue;
        bool cut = false;
        QStringList cells;
        // Counted in characters: the UTF-8 bytes libcsv splits are three times as many at most.
        if (line.size() <= MaxLineBytes)
            cells = splitCells(line.endsWith(QLatin1Char('\r')) ? line.chopped(1).toString() : line.toString(),
                               MaxRowCells, &cut);
        if (line.size() > MaxLineBytes || cut) {
            if (badLine)
                *badLine = lineNumber;
            return ReadLineTooLong;
        }
        read.append(Row{lineNumber, cells});
    }
    rows = read;
    return ReadOk;
}

SettingsTemplateFile::ReadState SettingsTemplateFile::readRows(const QString &path, QVector<Row> &rows, int *badLine)
{
    FileGuard::RegularFile file;
    switch (file.open(QFile::encodeName(path).toStdString(), MaxFileBytes)) {
    case FileGuard::FileCheck::Ok:
        break;
    case FileGuard::FileCheck::NotRegular:
        return ReadNotFile;
    case FileGuard::FileCheck::TooLarge:
        return ReadTooLarge;
    case FileGuard::FileCheck::Missing:
    case FileGuard::FileCheck::Unreadable:
        return ReadOpenFailed;
    }
    std::string bytes;
    if (!file.readAll(bytes))
        return ReadOpenFailed;
    return rowsOfText(decode(QByteArray::fromStdString(bytes)), rows, badLine);
}

bool SettingsTemplateFile::writeTemplate(const QString &path, const QString &title, const QString &header)
{
    // Title and header must each be a single line, since rowsOfText skips exactly two. Read back
    // unchanged, the file gives ReadOk and no rows.
    const QByteArray bytes = (title + QLatin1Char('\n') + header + QLatin1Char('\n') + QLatin1Char('\n')).toUtf8();
    return FileGuard::SafeFileWriter::writeFile(path, bytes);
}

} // namespace CorvexPlugin
