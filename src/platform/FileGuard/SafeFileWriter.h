#pragma once

#include "ExclusiveFile.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace FileGuard {

// Writes a file the program owns (an export, a report, a template, settings, a key file) so that it either
// holds the whole new content or stays as it was. The bytes go to a file beside the target that has no name
// while the system allows it (nothing is left behind when the program is killed), and only a write that was
// flushed and synced to the disk renames it over the target. Every failed write, the last flush included
// (where a full disk shows), makes commit() false and leaves no temporary file.
//
// KeepExisting writes a new file only (ExclusiveFile): a file (of any kind, a symbolic link included) already at the
// path makes open() or commit() false, and targetExisted() true. The complete file gets the name in one step that
// never replaces what is there and never writes through a link that comes and goes at the name.
class SafeFileWriter
{
public:
    enum Access { Default, OwnerOnly };
    enum Existing { ReplaceExisting, KeepExisting };

    explicit SafeFileWriter(const QString &path, Access access = Default, Existing existing = ReplaceExisting);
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
    // With KeepExisting: the write failed because something was already at the path.
    bool targetExisted() const { return m_targetExisted; }

    // One step: open, write, commit.
    static bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                          Access access = Default);

private:
    bool fail(const QString &error);
    bool failWithCode(int code);
    bool isOpen() const;

    QSaveFile m_file;
    ExclusiveFile m_newFile; // KeepExisting
    Access m_access;
    Existing m_existing;
    QString m_error;
    bool m_failed = false;
    bool m_targetExisted = false;
};

} // namespace FileGuard
