#pragma once

// Ways to make the disk fail under a writer: a file-size limit on this process (every write past it fails, as on
// a full disk), a small tmpfs mounted in a mount namespace of a child process (a real full disk), and the test
// program run again as a child for a scenario that must be killed or must run in such a namespace.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace FailingDisk {

// While it lives, any write of this process past `bytes` into a file fails (EFBIG) instead of growing it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
};

// The names in a folder other than `expected`: temporary files a writer left.
inline QStringList leftovers(const QString &folder, const QStringList &expected)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        names.removeAll(name);
    return names;
}

// The scenario this process runs as a child (empty in the test itself).
inline QByteArray childScenario()
{
    return qgetenv("CORVEX_TEST_CHILD");
}

// This test program again, running `scenario` with `folder` as its working folder; with `ownMounts` in a mount
// namespace of its own (through unshare), where it may mount a small tmpfs on that folder.
inline void startChild(QProcess &process, const QByteArray &scenario, const QString &folder, bool ownMounts)
{
    // Settings the caller gave the process stay.
    QProcessEnvironment environment = process.processEnvironment().isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                                             : process.processEnvironment();
    environment.insert(QStringLiteral("CORVEX_TEST_CHILD"), QString::fromLatin1(scenario));
    environment.insert(QStringLiteral("CORVEX_TEST_FOLDER"), folder);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString self = QCoreApplication::applicationFilePath();
    if (ownMounts)
        process.start(QStringLiteral("unshare"),
                      {QStringLiteral("-m"), QStringLiteral("--propagation"), QStringLiteral("private"), self});
    else
        process.start(self, QStringList{});
}

// Whether a child may mount: unshare exists and this process may make a mount namespace (root).
inline bool canMount()
{
    return geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty();
}

// In a child of startChild(.., true): a tmpfs of `bytes` on the folder. False when it cannot be mounted.
inline bool mountSmallDisk(const QByteArray &folder, size_t bytes)
{
    const QByteArray options = "size=" + QByteArray::number(qulonglong(bytes));
    return mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) == 0;
}

} // namespace FailingDisk
