/*
 * Gives tests a program folder of their own, filled from the maintain folder under CORVEX_BIN_DIR.
 * After create() has succeeded, file names are given relative to that folder.
 */
#pragma once

#include "TestProgramFolder.h"

#include <QDir>
#include <QFile>

// A temporary program folder holding a copy of the portable tree's default files.
class TestHome : public TestProgramFolder
{
public:
    // Fails on an invalid temporary folder, an unset CORVEX_BIN_DIR or a failed copy. An empty
    // source folder still counts as success.
    bool create()
    {
        if (!isValid())
            return false;
        const QString bin = QString::fromLocal8Bit(qgetenv("CORVEX_BIN_DIR"));
        if (bin.isEmpty())
            return false;
        QDir(path()).mkpath(QStringLiteral("maintain"));
        const QDir maintain(bin + QStringLiteral("/maintain"));
        for (const QString &name : maintain.entryList(QDir::Files)) {
            // QFile::copy() does not overwrite, so a second create() on the same folder fails at
            // the first file already there.
            if (!QFile::copy(maintain.filePath(name), file(QStringLiteral("maintain/") + name)))
                return false;
        }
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

    QString file(const QString &name) const { return filePath(name); }
    bool write(const QString &name, const QByteArray &bytes) const { return writeFile(name, bytes); }
    QByteArray read(const QString &name) const { return readFile(name); }
};
