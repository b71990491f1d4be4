/*
 * A worker thread fetches encoded frames, decodes them and posts each picture to the GUI thread,
 * where an event filter paints it in place of the widget's own drawing. The destructor ends the
 * worker through a stop flag guarded by a mutex. Starting belongs on the GUI thread, because it
 * looks up the widget and gives it a child object.
 */
#include "OvrinPreviewPump.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

constexpr auto kFrameInterval = std::chrono::milliseconds(250);

// Lives on the GUI thread; paints the newest frame over the target widget's own painting.
class FrameSurface : public QObject
{
public:
    explicit FrameSurface(QWidget *target)
        : m_target(target)
    {
        target->installEventFilter(this);
    }
    // The target is null here if the widget went first; otherwise the update makes it draw itself
    // again without the filter.
    ~FrameSurface() override
    {
        if (m_target) {
            m_target->removeEventFilter(this);
            m_target->update();
        }
    }

    void show(const QImage &frame)
    {
        m_frame = frame;
        if (m_target)
            m_target->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_target || event->type() != QEvent::Paint)
            return false;
        QPainter painter(m_target);
        const QRect area = m_target->rect();
        painter.fillRect(area, Qt::black);
        if (!m_frame.isNull()) {
            // The frame keeps its proportions: 1920x1080 in a 640x480 widget becomes 640x360, with
            // black left above and below.
            const QSize size = m_frame.size().scaled(area.size(), Qt::KeepAspectRatio);
            const QRect target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2,
                               size.width(), size.height());
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(target, m_frame);
        }
        // Returning true ends the event here, so the widget's own paint handler cannot draw over
        // the picture.
        return true;
    }

private:
    QPointer<QWidget> m_target;
    QImage m_frame;
};

} // namespace

struct OvrinPreviewPump::Private
{
    FetchFrame fetch;
    QPointer<FrameSurface> surface;
    std::thread worker;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!stopping) {
            lock.unlock();
            std::string bytes;
            QImage frame;
            // A failed fetch or undecodable data leaves the frame null; nothing is posted and the
            // previous picture stays.
            if (fetch(bytes) == 0)
                frame = QImage::fromData(reinterpret_cast<const uchar *>(bytes.data()), static_cast<int>(bytes.size()));
            if (!frame.isNull()) {
                // The surface may go with its widget at any time: it is looked at on the GUI thread only.
                QPointer<FrameSurface> target = surface;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [target, frame]() {
                        if (target)
                            target->show(frame);
                    },
                    Qt::QueuedConnection);
            }
            lock.lock();
            // The pause follows the fetch, so a 100 ms fetch gives a frame about every 350 ms. The
            // predicate is tested before sleeping, so a stop set during the fetch is not missed.
            wake.wait_for(lock, kFrameInterval, [this] { return stopping; });
        }
    }
};

OvrinPreviewPump::OvrinPreviewPump(std::unique_ptr<Private> p)
    : d(std::move(p))
{
}

std::unique_ptr<OvrinPreviewPump> OvrinPreviewPump::start(uintptr_t window, FetchFrame fetch)
{
    if (!window || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    QWidget *target = QWidget::find(static_cast<WId>(window));
    if (!target)
        return nullptr;
    auto p = std::make_unique<Private>();
    p->fetch = std::move(fetch);
    p->surface = new FrameSurface(target);
    // The surface goes when its widget goes.
    p->surface->setParent(target);
    std::unique_ptr<OvrinPreviewPump> pump(new OvrinPreviewPump(std::move(p)));
    Private *state = pump->d.get();
    // The thread starts last, once the callback and surface are set. The raw pointer stays valid
    // because the destructor joins before the state is freed.
    state->worker = std::thread([state] { state->run(); });
    return pump;
}

OvrinPreviewPump::~OvrinPreviewPump()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    // The fetch runs without the lock and is not interrupted, so this can block until a running
    // fetch returns.
    if (d->worker.joinable())
        d->worker.join();
    if (d->surface)
        d->surface->deleteLater();
}
