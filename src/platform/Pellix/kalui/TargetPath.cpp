/*
 * Works out the folder the program lives in and finds files there regardless of letter case. The
 * folder is computed anew on each call, so a change of the environment variable takes effect at
 * once.
 */
#include "TargetPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kalui {

namespace {

QString programFolder()
{
    const QByteArray home = qgetenv("CORVEX_HOME");
    if (!home.isEmpty())
        return QString::fromLocal8Bit(home);
    // applicationDirPath needs an application object; before one exists, the link to the running
    // executable is resolved and its last part dropped, so /opt/app/tool gives /opt/app.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

} // namespace

QString GetTargetPath()
{
    QString folder = QDir::cleanPath(programFolder());
    // cleanPath strips a trailing slash except from the root itself, so "/" must not get a second
    // one.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString GetTargetPathFile(const QString &name)
{
    const QString folder = GetTargetPath();
    const QString exact = QDir::cleanPath(folder + name);
    if (QFileInfo::exists(exact))
        return exact;

    // Settings files are named with varying case; resolve to the one that exists.
    const QFileInfo wanted(exact);
    const QDir dir = wanted.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(wanted.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // With no match the path is returned as asked for, so a result does not prove that the file
    // exists.
    return exact;
}

} // namespace kalui
