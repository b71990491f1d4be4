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
    // A row of no template comes near these (the widest has 21 cells); longer lines are refused as they are met,
    // before their cells are held.
    static constexpr int MaxLineBytes = 64 * 1024;
    static constexpr int MaxRowCells = 256;

    enum PathState { PathOk, PathEmpty, PathTooLong, PathMissing, PathNotFile };
    // Checks in the order the dialogs report them; a folder is never taken for a file.
    static PathState checkPath(const QString &path, int maxLength = MaxPathLength);
    // The message of a failed check (empty for PathOk).
    static QString pathMessage(PathState state);

    struct Row
    {
        int line = 0; // 1-based line of the file
        QStringList cells;
    };
    enum ReadState { ReadOk, ReadOpenFailed, ReadTooLarge, ReadNotFile, ReadLineTooLong };
    // The rows below the two first lines; empty and blank lines are skipped. Only a regular file is opened (a pipe
    // or a device would never end). On failure `rows` is left as it was; `badLine` names the line too long.
    static ReadState readRows(const QString &path, QVector<Row> &rows, int *badLine = nullptr);
    static ReadState rowsOfText(const QString &text, QVector<Row> &rows, int *badLine = nullptr);

    // A byte-order mark decides; without one strict UTF-8, else the 8-bit fallback.
    static QString decode(const QByteArray &bytes);
    // GB18030, which reads every GBK file; set once, never switched for the whole process.
    static QTextCodec *fallbackCodec();

    // One line split into cells by libcsv; cells keep their blanks. Cells past `maxCells` are not kept, and
    // `cut` says whether there were any.
    static QStringList splitCells(const QString &line, int maxCells = MaxRowCells, bool *cut = nullptr);

    // Writes title, header and an empty line to a temporary file that replaces `path` only when complete.
    static bool writeTemplate(const QString &path, const QString &title, const QString &header);
};

} // namespace CorvexPlugin
