/*
 * Points CORVEX_HOME at a temporary folder while the object lives and puts the earlier value back
 * afterwards. The file helpers resolve names against that folder and share the static functions
 * that take full paths.
 */
#include "TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestProgramFolder::TestProgramFolder()
    : m_previousHome(qgetenv("CORVEX_HOME"))
    , m_hadHome(qEnvironmentVariableIsSet("CORVEX_HOME"))
{
    qputenv("CORVEX_HOME", m_dir.path().toLocal8Bit());
}

TestProgramFolder::~TestProgramFolder()
{
    // An unset variable and an empty one read alike, so the flag decides whether to restore or
    // remove it.
    if (m_hadHome)
        qputenv("CORVEX_HOME", m_previousHome);
    else
        qunsetenv("CORVEX_HOME");
}

bool TestProgramFolder::writeFile(const QString &name, const QByteArray &bytes) const
{
    return writeTo(m_dir.filePath(name), bytes);
}

QByteArray TestProgramFolder::readFile(const QString &name) const
{
    return readFrom(m_dir.filePath(name));
}

bool TestProgramFolder::writeTo(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray TestProgramFolder::readFrom(const QString &path)
{
    QFile file(path);
    // A file that can't be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
