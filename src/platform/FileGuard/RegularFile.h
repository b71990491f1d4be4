#pragma once

#include <cstdint>
#include <string>

namespace FileGuard {

enum class FileCheck {
    Ok,
    Missing,    // nothing of that name
    NotRegular, // a folder, a named pipe, a device, a socket
    TooLarge,   // larger than the reader's limit
    Unreadable, // no right to read it, or another failure of the system
};

// An input file picked by a user, opened for reading only when it is a regular file no larger than the reader's
// limit. A named pipe or a device would block the reader or never end, so the kind is checked by name before
// anything is opened, and again on the open descriptor (the name may have been swapped in between); the size is
// known before a byte is read.
class RegularFile
{
public:
    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    FileCheck open(const std::string &path, uint64_t maxBytes);
    // The same check without opening, for libraries that take a name. `systemError` receives the error number
    // behind Missing and Unreadable, 0 otherwise.
    static FileCheck check(const std::string &path, uint64_t maxBytes, uint64_t *size = nullptr,
                           int *systemError = nullptr);
    // The error number behind the last open's Missing or Unreadable; 0 after any other outcome.
    int systemError() const { return m_systemError; }

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    uint64_t size() const { return m_size; }
    // Hands the descriptor to the caller, who closes it.
    int release();
    void close();

    // Reads `length` bytes from `offset`; false on a read error or when the file ends before.
    bool readAt(uint64_t offset, char *buffer, size_t length) const;
    // The whole file as it was sized at open.
    bool readAll(std::string &bytes) const;

private:
    int m_descriptor = -1;
    uint64_t m_size = 0;
    int m_systemError = 0;
};

} // namespace FileGuard
