#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace FileGuard {

// Writes a file the program owns (an export, a report, a template, settings, a key file) so that it either
// holds the whole new content or stays as it was. The bytes go to a file beside the target that has no name
// while the system allows it (nothing is left behind when the program is killed), and only a write that was
// flushed and synced to the disk renames it over the target. Every failed write, the last flush included
// (where a full disk shows), makes commit() false and leaves no temporary file.
class SafeFileWriter
{
public:
    enum Access { Default, OwnerOnly };

    explicit SafeFileWriter(const QString &path, Access access = Default);
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter &) = delete;
    SafeFileWriter &operator=(const SafeFileWriter &) = delete;

    bool open();
    // False once any write has failed; later writes are dropped.
    bool write(const QByteArray &bytes);
    bool write(const char *data, qint64 size);
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();
    QString errorString() const { return m_error; }

    // One step: open, write, commit.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                          Access access = Default);

private:
    bool fail(const QString &error);

    QSaveFile m_file;
    Access m_access;
    QString m_error;
    bool m_failed = false;
};

} // namespace FileGuard
