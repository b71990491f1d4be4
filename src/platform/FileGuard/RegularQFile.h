#pragma once

#include "RegularFile.h"

#include <QFile>
#include <QString>

namespace FileGuard {

// RegularFile's check for readers that read through a QFile.
class RegularQFile
{
public:
    // Opens `file` read-only on `path` when it names a regular file of at most `maxBytes`; `file` stays closed
    // otherwise. `systemError` receives the error number behind Missing and Unreadable, 0 otherwise.
    static FileCheck open(QFile &file, const QString &path, qint64 maxBytes, int *systemError = nullptr);
};

} // namespace FileGuard
