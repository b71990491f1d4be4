#pragma once

#include <functional>

namespace CorvexPlugin {

// Polls an SDK upload until it ends. The SDK reports state 2 while the upload runs; an upload whose progress
// stops changing for the stall limit, or whose owner asks it to stop, ends without waiting further.
class UploadWatch
{
public:
    enum class End { Finished, Stalled, Stopped };

    struct Outcome
    {
        End end = End::Finished;
        int state = 0;         // the last state read
        unsigned progress = 0; // the last progress read, in percent
    };

    static constexpr int PollIntervalMs = 100;
    // Ten minutes without any progress: far beyond a slow device or a large package.
    static constexpr int DefaultStallLimitMs = 10 * 60 * 1000;

    explicit UploadWatch(std::function<bool()> stopRequested, int stallLimitMs = DefaultStallLimitMs);

    // Polls while the state is 2 (and, when untilFullProgress is set, the progress is below 100).
    Outcome watch(int uploadHandle, bool untilFullProgress) const;

private:
    std::function<bool()> m_stopRequested;
    int m_stallLimitMs;
};

} // namespace CorvexPlugin
