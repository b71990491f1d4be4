#pragma once

#include "DownloadInfo.h"

#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>

namespace Rolvane {

// One package download shared by every device with the same firmware code: over HTTPS with certificate
// verification, written under a temporary name and renamed when complete.
class PackageDownload
{
public:
    enum class State { Pending, Running, Done, Failed, Cancelled };

    // Error codes of the download signals.
    static const int cOpenFileFailed = 1000;
    static const int cWriteFileFailed = 1001;
    static const int cCancelled = 5;

    using ProgressFunction = std::function<void(qint64 received, qint64 total)>;

    explicit PackageDownload(const DownloadInfo &info);

    const DownloadInfo &info() const { return m_info; }
    // Runs the download on the calling thread; returns 0 or an error code. Progress is called on this thread.
    // The waiting devices go on only after end(), so the caller can report the outcome first.
    int run(const ProgressFunction &progress);
    void end(int error);
    void cancel();
    // Waits until the download has ended or stopRequested() says so (polled); true when the file is there.
    bool waitDone(const std::function<bool()> &stopRequested);

private:
    void finish(State state);

    DownloadInfo m_info;
    std::atomic<bool> m_cancel{false};
    QMutex m_mutex;
    QWaitCondition m_ended;
    State m_state = State::Pending;
};

} // namespace Rolvane
