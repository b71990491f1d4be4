#include "Public/Csv/SettingsTemplateFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include <csv.h>

namespace CorvexPlugin {

namespace {

struct CellCollector
{
    QStringList cells;
};

void collectCell(void *field, size_t size, void *data)
{
    static_cast<CellCollector *>(data)->cells << QString::fromUtf8(static_cast<const char *>(field), int(size));
}

// Blanks around a cell are data (a password may end in one); libcsv trims nothing then.
int noSpace(unsigned char)
{
    return 0;
}

} // namespace

SettingsTemplateFile::PathState SettingsTemplateFile::checkPath(const QString &path, int maxLength)
{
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
        if (state.invalidChars > 0 || state.remainingChars > 0)
            text = fallbackCodec()->toUnicode(bytes);
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QStringList SettingsTemplateFile::splitCells(const QString &line)
{
    csv_parser parser;
    csv_init(&parser, 0);
    csv_set_space_func(&parser, noSpace);
    CellCollector collector;
    const QByteArray bytes = line.toUtf8();
    csv_parse(&parser, bytes.constData(), size_t(bytes.size()), collectCell, nullptr, &collector);
    csv_fini(&parser, collectCell, nullptr, &collector);
    csv_free(&parser);
    return collector.cells;
}

QVector<SettingsTemplateFile::Row> SettingsTemplateFile::rowsOfText(const QString &text)
{
    QVector<Row> rows;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int index = 2; index < lines.size(); ++index) {
        QString line = lines.at(index);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        rows.append(Row{index + 1, splitCells(line)});
    }
    return rows;
}

SettingsTemplateFile::ReadState SettingsTemplateFile::readRows(const QString &path, QVector<Row> &rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadOpenFailed;
    if (file.size() > MaxFileBytes)
        return ReadTooLarge;
    rows = rowsOfText(decode(file.readAll()));
    return ReadOk;
}

bool SettingsTemplateFile::writeTemplate(const QString &path, const QString &title, const QString &header)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = (title + QLatin1Char('\n') + header + QLatin1Char('\n') + QLatin1Char('\n')).toUtf8();
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace CorvexPlugin
