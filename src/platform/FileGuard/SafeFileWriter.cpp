#include "SafeFileWriter.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace FileGuard {

SafeFileWriter::SafeFileWriter(const QString &path, Access access, Existing existing)
    : m_file(path)
    , m_access(access)
    , m_existing(existing)
{
}

SafeFileWriter::~SafeFileWriter()
{
    cancel();
}

bool SafeFileWriter::fail(const QString &error)
{
    if (!m_failed)
        m_error = error.isEmpty() ? QStringLiteral("Unknown error") : error;
    m_failed = true;
    return false;
}

bool SafeFileWriter::failWithCode(int code)
{
    return fail(QString::fromLocal8Bit(std::strerror(code)));
}

bool SafeFileWriter::isOpen() const
{
    return m_existing == KeepExisting ? m_newFile.isOpen() : m_file.isOpen();
}

bool SafeFileWriter::open()
{
    m_failed = false;
    m_targetExisted = false;
    m_error.clear();
    const QByteArray target = QFile::encodeName(m_file.fileName());
    struct stat info
    { };
    if (m_existing == KeepExisting) {
        // A name already taken fails before anything is written; the name itself is taken by commit().
        if (::lstat(target.constData(), &info) == 0) {
            m_targetExisted = true;
            return failWithCode(EEXIST);
        }
        const mode_t mode = m_access == OwnerOnly ? S_IRUSR | S_IWUSR : 0666;
        return m_newFile.open(m_file.fileName(), mode) || failWithCode(m_newFile.error());
    }
    // Only a regular file is replaced: a device or a pipe in its place would be swapped for a plain file.
    if (::stat(target.constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return fail(QStringLiteral("Not a regular file"));
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.errorString());
    if (m_access == OwnerOnly && !m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(m_file.errorString());
    return true;
}

bool SafeFileWriter::write(const char *data, qint64 size)
{
    if (m_failed || !isOpen())
        return m_failed ? false : fail(QStringLiteral("The file is not open"));
    if (m_existing == KeepExisting)
        return m_newFile.write(data, size) || failWithCode(m_newFile.error());
    errno = 0;
    if (size > 0 && m_file.write(data, size) != size) {
        const int code = errno;
        return fail(code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : m_file.errorString());
    }
    return true;
}

bool SafeFileWriter::write(const QByteArray &bytes)
{
    return write(bytes.constData(), bytes.size());
}

bool SafeFileWriter::commit()
{
    if (m_failed || !isOpen()) {
        if (!m_failed)
            fail(QStringLiteral("The file is not open"));
        cancel();
        return false;
    }
    if (m_existing == KeepExisting) {
        if (m_newFile.publish())
            return true;
        m_targetExisted = m_newFile.nameTaken();
        return failWithCode(m_newFile.error());
    }
    // The save file's own commit neither checks its last flush nor the sync; both are where a full disk shows.
    errno = 0;
    if (!m_file.flush()) {
        const int code = errno;
        fail(code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : m_file.errorString());
        cancel();
        return false;
    }
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL) {
        fail(QString::fromLocal8Bit(std::strerror(errno)));
        cancel();
        return false;
    }
    if (!m_file.commit())
        return fail(m_file.errorString());
    return true;
}

void SafeFileWriter::cancel()
{
    m_newFile.discard();
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    // A cancelled save file removes its temporary file and leaves the target alone.
    m_file.commit();
}

bool SafeFileWriter::writeFile(const QString &path, const QByteArray &bytes, QString *error, Access access)
{
    SafeFileWriter writer(path, access);
    const bool ok = writer.open() && writer.write(bytes) && writer.commit();
    if (!ok && error)
        *error = writer.errorString();
    return ok;
}

} // namespace FileGuard
