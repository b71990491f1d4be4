#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// A temporary program folder holding a copy of the portable tree's default files, used through
// CORVEX_HOME so that tests never touch build/bin.
class TestHome
{
public:
    bool create()
    {
        if (!m_dir.isValid())
            return false;
        const QString bin = QString::fromLocal8Bit(qgetenv("CORVEX_BIN_DIR"));
        if (bin.isEmpty())
            return false;
        QDir(m_dir.path()).mkpath(QStringLiteral("maintain"));
        const QDir maintain(bin + QStringLiteral("/maintain"));
        for (const QString &name : maintain.entryList(QDir::Files)) {
            if (!QFile::copy(maintain.filePath(name), file(QStringLiteral("maintain/") + name)))
                return false;
        }
        qputenv("CORVEX_HOME", m_dir.path().toLocal8Bit());
        return true;
    }

    // Readable and writable by the owner, nothing for group and others.
    static bool ownerOnly(const QString &path)
    {
        const QFileDevice::Permissions p = QFile::permissions(path);
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        return (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) && !(p & others);
    }

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

    QByteArray read(const QString &name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
