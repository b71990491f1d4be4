/*
 * Checks a path by name, opens it, then judges the open descriptor by the same rules, so later
 * reads come from the very file that passed. The object owns that descriptor: moving from it or
 * releasing it leaves -1 and size 0 behind, and closing or destroying it closes the file.
 * Whole-file reads go by the size recorded at open.
 */
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace FileGuard {

namespace {

FileCheck judge(const struct stat &info, uint64_t maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return FileCheck::NotRegular;
    // The limit itself passes: with maxBytes 100, a file of 100 bytes is Ok and one of 101 is
    // TooLarge.
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return FileCheck::TooLarge;
    return FileCheck::Ok;
}

} // namespace

RegularFile::~RegularFile()
{
    close();
}

RegularFile::RegularFile(RegularFile &&other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1))
    , m_size(std::exchange(other.m_size, 0))
{
}

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept
{
    if (this != &other) {
        close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

FileCheck RegularFile::check(const std::string &path, uint64_t maxBytes, uint64_t *size, int *systemError)
{
    struct stat info
    { };
    if (systemError)
        *systemError = 0;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        // An empty path never reaches stat, so errno would be stale; it counts as ENOENT.
        const int error = path.empty() ? ENOENT : errno;
        if (systemError)
            *systemError = error;
        return error == ENOENT || error == ENOTDIR ? FileCheck::Missing : FileCheck::Unreadable;
    }
    if (size)
        *size = static_cast<uint64_t>(info.st_size);
    return judge(info, maxBytes);
}

FileCheck RegularFile::open(const std::string &path, uint64_t maxBytes)
{
    close();
    const FileCheck named = check(path, maxBytes, nullptr, &m_systemError);
    if (named != FileCheck::Ok)
        return named;
    // Non-blocking, so that a pipe swapped in after the check cannot hold the open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        m_systemError = errno;
        return m_systemError == ENOENT ? FileCheck::Missing : FileCheck::Unreadable;
    }
    struct stat info
    { };
    FileCheck opened = ::fstat(descriptor, &info) == 0 ? judge(info, maxBytes) : FileCheck::Unreadable;
    // Non-blocking mode was needed for the open only; it is cleared again for the later reads, and
    // a file where that fails is refused.
    const int flags = opened == FileCheck::Ok ? ::fcntl(descriptor, F_GETFL) : -1;
    if (opened == FileCheck::Ok && (flags < 0 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0))
        opened = FileCheck::Unreadable;
    // Taken before the close below, which may change errno.
    if (opened == FileCheck::Unreadable)
        m_systemError = errno;
    if (opened != FileCheck::Ok) {
        ::close(descriptor);
        return opened;
    }
    m_descriptor = descriptor;
    m_size = static_cast<uint64_t>(info.st_size);
    return FileCheck::Ok;
}

int RegularFile::release()
{
    m_size = 0;
    return std::exchange(m_descriptor, -1);
}

void RegularFile::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_size = 0;
}

bool RegularFile::readAt(uint64_t offset, char *buffer, size_t length) const
{
    while (length > 0) {
        // One call may return fewer bytes than asked. Asking 4 bytes at offset 8 of a 10-byte file
        // gets 2, then 0, hence false.
        const ssize_t got = ::pread(m_descriptor, buffer, length, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        buffer += got;
        offset += static_cast<uint64_t>(got);
        length -= static_cast<size_t>(got);
    }
    return true;
}

bool RegularFile::readAll(std::string &bytes) const
{
    if (m_descriptor < 0)
        return false;
    // When the read fails, bytes keeps this new size, so its content must not be used.
    bytes.resize(static_cast<size_t>(m_size));
    return m_size == 0 || readAt(0, &bytes[0], bytes.size());
}

} // namespace FileGuard
