#include "ExclusiveFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace FileGuard {

namespace {

// Hidden names tried for the temporary file where the file system has no files without a name.
constexpr int kTemporaryNames = 100;

} // namespace

ExclusiveFile::~ExclusiveFile()
{
    discard();
}

bool ExclusiveFile::fail()
{
    m_error = errno;
    return false;
}

bool ExclusiveFile::open(const QString &path, mode_t mode)
{
    discard();
    m_error = 0;
    m_nameTaken = false;
    const QByteArray bytes = QFile::encodeName(path);
    const int slash = bytes.lastIndexOf('/');
    m_name = bytes.mid(slash + 1);
    if (m_name.isEmpty() || m_name == "." || m_name == "..") {
        m_error = EISDIR;
        return false;
    }
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : bytes.left(slash);
    // Every later step names the file relative to this folder, so that all of them happen in one folder. The folder
    // is only named, not read: one that may be written into but not listed (a drop folder) takes the file too.
    m_folder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0 || !openTemporary(mode)) {
        fail();
        discard();
        return false;
    }
    return true;
}

bool ExclusiveFile::openTemporary(mode_t mode)
{
    m_file = ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_file >= 0)
        return true;
    if (errno != EOPNOTSUPP && errno != EISDIR)
        return false;
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        const QByteArray name = ".new-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
        m_file = ::openat(m_folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (m_file >= 0) {
            m_temporary = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool ExclusiveFile::write(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t done = ::write(m_file, data, size_t(size));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            return fail();
        }
        data += done;
        size -= done;
    }
    return true;
}

bool ExclusiveFile::publish()
{
    const bool named = (::fsync(m_file) == 0 || errno == EINVAL) && giveName();
    if (!named)
        fail();
    discard();
    return named;
}

bool ExclusiveFile::giveName()
{
    // Neither a link nor a rename that may not replace resolves a symbolic link at the new name: it fails (EEXIST).
    if (m_temporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_file);
        if (::linkat(AT_FDCWD, self.constData(), m_folder, m_name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
    } else if (::renameat2(m_folder, m_temporary.constData(), m_folder, m_name.constData(), RENAME_NOREPLACE) == 0) {
        m_temporary.clear();
        return true;
    } else if (errno == EINVAL || errno == ENOSYS) {
        // A file system that cannot rename without replacing (a network one): a second name, the temporary one goes.
        if (::linkat(m_folder, m_temporary.constData(), m_folder, m_name.constData(), 0) == 0)
            return true;
    }
    m_nameTaken = errno == EEXIST;
    return false;
}

void ExclusiveFile::discard()
{
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    if (!m_temporary.isEmpty())
        ::unlinkat(m_folder, m_temporary.constData(), 0);
    m_temporary.clear();
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

} // namespace FileGuard
