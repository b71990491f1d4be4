/*
 * Holds the calling thread in a polling loop until an SDK upload ends, its owner asks to stop or
 * its progress stalls. Each round tests for these in that order, so an upload that has just ended
 * is not reported as stopped or stalled.
 */
#include "Common/Device/UploadWatch.h"

#include "Ovrin.h"

#include <QElapsedTimer>
#include <QThread>

namespace CorvexPlugin {

UploadWatch::UploadWatch(std::function<bool()> stopRequested, int stallLimitMs)
    : m_stopRequested(std::move(stopRequested))
    , m_stallLimitMs(stallLimitMs)
{
}

UploadWatch::Outcome UploadWatch::watch(int uploadHandle, bool untilFullProgress) const
{
    Outcome outcome;
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    unsigned lastProgress = 0;
    for (;;) {
        uint32_t progress = 0;
        outcome.state = OVRIN_GetUploadState(uploadHandle, &progress);
        outcome.progress = progress;
        // End keeps its default Finished here whatever the state is, so the caller must read state
        // to learn the result.
        if (outcome.state != OVRIN_UPLOAD_RUNNING || (untilFullProgress && progress >= 100))
            return outcome;
        // Any change restarts the stall clock, a fall in progress included.
        if (progress != lastProgress) {
            lastProgress = progress;
            sinceProgress.restart();
        }
        if (m_stopRequested && m_stopRequested()) {
            outcome.end = End::Stopped;
            return outcome;
        }
        if (sinceProgress.elapsed() >= m_stallLimitMs) {
            outcome.end = End::Stalled;
            return outcome;
        }
        QThread::msleep(PollIntervalMs);
    }
}

} // namespace CorvexPlugin
