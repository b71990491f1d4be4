/*
 * Repeats a caller's piece of work from a zero-interval single-shot timer, which onSlice re-arms
 * until the piece returns false.
 */
#include "ui/MainWidget/CorvexWidget/SliceRunner.h"

#include "kalui/ShareTools.h"

#include <utility>

namespace CorvexPlugin {

SliceRunner::SliceRunner(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    CORVEX_CHECK_CONNECT(connect(&m_timer, &QTimer::timeout, this, &SliceRunner::onSlice));
}

void SliceRunner::start(const Piece &piece, const std::function<void()> &done)
{
    if (isRunning()) {
        ShareTools::debugMessage(QStringLiteral("SliceRunner: a run is still going; the new one waits for it"));
        const std::function<void()> before = m_done;
        // The queued run lives in this wrapped callback and starts once the present run's own
        // callback has returned.
        m_done = [this, before, piece, done]() {
            if (before)
                before();
            start(piece, done);
        };
        return;
    }
    m_piece = piece;
    m_done = done;
    m_timer.start();
}

void SliceRunner::onSlice()
{
    QElapsedTimer clock;
    clock.start();
    bool more = true;
    while (more && clock.elapsed() < kSliceMs)
        more = m_piece();
    if (more) {
        m_timer.start();
        return;
    }
    // Cleared before the callback runs, because a queued start made while isRunning is still true
    // would only queue itself again.
    m_piece = nullptr;
    const std::function<void()> done = std::exchange(m_done, nullptr);
    if (done)
        done();
}

} // namespace CorvexPlugin
