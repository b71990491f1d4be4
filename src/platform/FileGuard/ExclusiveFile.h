#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace FileGuard {

// A new file that takes its name only when complete, and only while nothing (a symbolic link included) holds the
// name: the bytes go to a file of the target's folder that has no name while the file system allows it (a
// hidden temporary name otherwise), and the name is then given in one step that fails when anything is there. No
// path is resolved again in between, so a link that comes and goes at the name is never written through.
class ExclusiveFile
{
public:
    ExclusiveFile() = default;
    ~ExclusiveFile();
    ExclusiveFile(const ExclusiveFile &) = delete;
    ExclusiveFile &operator=(const ExclusiveFile &) = delete;

    // Opens the folder of path and the file without a name in it, created with mode (less the umask).
    bool open(const QString &path, mode_t mode);
    bool write(const char *data, qint64 size);
    // Syncs the bytes to the disk and gives the file its name; false, with nameTaken() when something held it.
    bool publish();
    // Drops the file; nothing is left in the folder.
    void discard();

    bool isOpen() const { return m_file >= 0; }
    bool nameTaken() const { return m_nameTaken; }
    // The errno of the last failed step.
    int error() const { return m_error; }

private:
    bool fail();
    bool openTemporary(mode_t mode);
    bool giveName();

    int m_folder = -1;
    int m_file = -1;
    QByteArray m_name;
    QByteArray m_temporary; // empty while the file has no name
    int m_error = 0;
    bool m_nameTaken = false;
};

} // namespace FileGuard
