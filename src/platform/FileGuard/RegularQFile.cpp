/*
 * Lends the descriptor RegularFile has checked to a QFile, and gives up its ownership only once
 * that succeeds.
 */
#include "RegularQFile.h"

#include <cerrno>

namespace FileGuard {

FileCheck RegularQFile::open(QFile &file, const QString &path, qint64 maxBytes, int *systemError)
{
    RegularFile input;
    const FileCheck check = input.open(QFile::encodeName(path).toStdString(), static_cast<uint64_t>(maxBytes));
    if (systemError)
        *systemError = input.systemError();
    if (check != FileCheck::Ok)
        return check;
    if (!file.open(input.descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (systemError)
            *systemError = EBADF;
        return FileCheck::Unreadable;
    }
    // The QFile closes the descriptor from here on; otherwise input's destructor would close it
    // too.
    input.release();
    return FileCheck::Ok;
}

} // namespace FileGuard
