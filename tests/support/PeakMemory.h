#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// The most memory the process has held since the last reset, for tests that measure one step alone, and what it
// holds now.
namespace PeakMemory {

// A field of /proc/self/status in KiB ("VmHWM:", "VmRSS:"); -1 when the system does not say.
inline qint64 statusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// In KiB; -1 when the system does not say.
inline qint64 peakKib()
{
    return statusKib("VmHWM:");
}

// What the process holds in memory now, in KiB; -1 when the system does not say.
inline qint64 residentKib()
{
    return statusKib("VmRSS:");
}

// False when the peak cannot be reset here (the test should then skip).
inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace PeakMemory
