/*
 * Writes an export under a name built from the serial and the minute, moving on to numbered names
 * while the wanted one is taken. The returned Written tells where the bytes went, and its methods
 * derive from the path what a message to the user needs.
 */
#include "QuarnExportFile.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include "SafeFileWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace CorvexPlugin {

namespace {

// Names tried for one export before it gives up: the same device exported this often within one minute.
constexpr int kMaxNames = 100;

} // namespace

QString QuarnExportFile::name(const QByteArray &serial, const QDateTime &now)
{
    QString shown = quarnShown(serial);
    // A slash would otherwise be read as a folder separator; a shown serial A/1 becomes A\x2F1.
    shown.replace(QLatin1Char('/'), QLatin1String("\\x2F"));
    return shown + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMddhhmm")) + QStringLiteral(".xml");
}

QString QuarnExportFile::Written::suffix() const
{
    return number > 1 ? QStringLiteral("-%1").arg(number) : QString();
}

QString QuarnExportFile::Written::fileName() const
{
    return QFileInfo(path).fileName();
}

QString QuarnExportFile::Written::plainName() const
{
    const QString name = fileName();
    // The 4 is the length of ".xml": "A-2.xml" has 7 characters, less 4 and less 2 for "-2" leaves
    // "A", giving "A.xml".
    return name.left(name.size() - 4 - suffix().size()) + QStringLiteral(".xml");
}

QuarnExportFile::Written QuarnExportFile::write(const QString &folder, const QByteArray &serial, const QDateTime &now,
                                                const char *data, int size)
{
    const QString first = QDir(folder).filePath(name(serial, now));
    const QString stem = first.left(first.size() - 4);
    for (int number = 1; number <= kMaxNames; ++number) {
        const QString path = number == 1 ? first : stem + QStringLiteral("-%1.xml").arg(number);
        // The writer itself detects a taken name, so no separate existence check can go stale
        // before the write.
        FileGuard::SafeFileWriter file(path, FileGuard::SafeFileWriter::OwnerOnly,
                                       FileGuard::SafeFileWriter::KeepExisting);
        if (file.open() && file.write(data, size) && file.commit())
            return {path, number == 1 ? 0 : number};
        // Only a taken name leads to the next number; with any other failure the loop ends at once
        // with an empty path.
        if (!file.targetExisted())
            return {};
    }
    Written none;
    // Lets the caller tell running out of names from a failed write, as both leave the path empty.
    none.namesTaken = true;
    return none;
}

} // namespace CorvexPlugin
