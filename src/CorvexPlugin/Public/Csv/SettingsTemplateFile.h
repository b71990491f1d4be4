#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextCodec;

namespace CorvexPlugin {

// The settings templates: a title line and a header line that are never read back, then one row per line with
// its cells separated by commas (a cell in double quotes may hold a comma). Written as UTF-8 with LF line ends.
class SettingsTemplateFile
{
    Q_DECLARE_TR_FUNCTIONS(CorvexPlugin::SettingsTemplateFile)

public:
    static constexpr int MaxPathLength = 260;
    // Larger files are no template (the biggest fleet file is a few hundred kilobytes).
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    enum PathState { PathOk, PathEmpty, PathTooLong, PathMissing, PathNotFile };
    // Checks in the order the dialogs report them; a folder is never taken for a file.
    static PathState checkPath(const QString &path, int maxLength = MaxPathLength);
    // The message of a failed check (empty for PathOk).
    static QString pathMessage(PathState state);

    struct Row
    {
        int line = 0;  // 1-based line of the file
        QStringList cells;
    };
    enum ReadState { ReadOk, ReadOpenFailed, ReadTooLarge };
    // The rows below the two first lines; empty and blank lines are skipped.
    static ReadState readRows(const QString &path, QVector<Row> &rows);
    static QVector<Row> rowsOfText(const QString &text);

    // A byte-order mark decides; without one strict UTF-8, else the 8-bit fallback.
    static QString decode(const QByteArray &bytes);
    // GB18030, which reads every GBK file; set once, never switched for the whole process.
    static QTextCodec *fallbackCodec();

    // One line split into cells by libcsv; cells keep their blanks.
    static QStringList splitCells(const QString &line);

    // Writes title, header and an empty line to a temporary file that replaces `path` only when complete.
    static bool writeTemplate(const QString &path, const QString &title, const QString &header);
};

} // namespace CorvexPlugin
