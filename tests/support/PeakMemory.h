#pragma once

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

// The most memory the process has held since the last reset, for tests that measure one step alone.
namespace PeakMemory {

// In KiB; -1 when the system does not say.
inline qint64 peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// False when the peak cannot be reset here (the test should then skip).
inline bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace PeakMemory
