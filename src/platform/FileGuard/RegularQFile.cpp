#include "RegularQFile.h"

namespace FileGuard {

FileCheck RegularQFile::open(QFile &file, const QString &path, qint64 maxBytes)
{
    RegularFile input;
    const FileCheck check = input.open(QFile::encodeName(path).toStdString(), static_cast<uint64_t>(maxBytes));
    if (check != FileCheck::Ok)
        return check;
    if (!file.open(input.descriptor(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return FileCheck::Unreadable;
    input.release();
    return FileCheck::Ok;
}

} // namespace FileGuard
