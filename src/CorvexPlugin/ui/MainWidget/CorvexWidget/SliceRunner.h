#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace CorvexPlugin {

// Long table work on the GUI thread cut into slices: each turn of the event loop runs pieces until the slice's
// time is spent, then lets the loop paint and answer before the next turn goes on. One run at a time.
class SliceRunner : public QObject
{
    Q_OBJECT

public:
    // One piece of work; false once nothing is left to do.
    using Piece = std::function<bool()>;
    static constexpr int kSliceMs = 20;

    explicit SliceRunner(QObject *parent = nullptr);

    // Runs piece until it is done, then done. The first slice runs at the next turn of the event loop.
    void start(const Piece &piece, const std::function<void()> &done);
    bool isRunning() const { return static_cast<bool>(m_piece); }

private:
    void onSlice();

    QTimer m_timer;
    Piece m_piece;
    std::function<void()> m_done;
};

} // namespace CorvexPlugin
