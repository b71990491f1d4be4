#pragma once

#include "kalui/ShareTools.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace CorvexPlugin {

// The cancel request of one background run, as the work sees it: long work polls it and returns early.
class JobCancel
{
public:
    explicit JobCancel(std::shared_ptr<const std::atomic_bool> flag);
    bool requested() const;

private:
    std::shared_ptr<const std::atomic_bool> m_flag;
};

// One way for the UI to run work off its thread. The work runs on the global thread pool; when it ends, the
// continuation runs queued on the owner's thread, never after the owner is gone, after cancel() or once a newer
// start() has superseded the run. A result nobody takes goes to the discard function (rows of a stale build, say).
// The job ends with its holder: destruction cancels and waits for every run, so no work outlives what it uses.
// Keep the job a member of the object whose state the work and the continuation touch.
template <typename Result>
class BackgroundJob
{
public:
    // The result as the continuation and the discard function see it (a stand-in for work without one).
    using Value = std::conditional_t<std::is_void<Result>::value, int, Result>;
    using Work = std::function<Result(const JobCancel &)>;
    using Continuation =
        std::conditional_t<std::is_void<Result>::value, std::function<void()>, std::function<void(const Value &)>>;
    using Discard = std::function<void(Value &)>;

    BackgroundJob() = default;
    template <typename R = Result, typename = std::enable_if_t<!std::is_void<R>::value>>
    explicit BackgroundJob(Discard discard)
        : m_discard(std::move(discard))
    {
    }
    BackgroundJob(const BackgroundJob &) = delete;
    BackgroundJob &operator=(const BackgroundJob &) = delete;

    ~BackgroundJob()
    {
        cancel();
        wait();
        for (Run &run : m_runs) {
            discardResult(run);
            delete run.watcher;
        }
    }

    // Starts the work; a run still going becomes stale (its cancel is requested, its result discarded).
    void start(QObject *owner, Work work, Continuation then = Continuation())
    {
        Q_ASSERT(owner && owner->thread() == QThread::currentThread());
        cancelRuns();
        Run run;
        run.owner = owner;
        run.then = std::move(then);
        run.watcher = new QFutureWatcher<Result>;
        auto flag = std::make_shared<std::atomic_bool>(false);
        run.cancel = flag;
        QFutureWatcher<Result> *watcher = run.watcher;
        CORVEX_CHECK_CONNECT(QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                                              [this, watcher] { onRunEnded(watcher); }));
        m_runs.push_back(std::move(run));
        m_latest = QtConcurrent::run([work = std::move(work), flag]() -> Result { return work(JobCancel(flag)); });
        watcher->setFuture(m_latest);
    }

    // Asks every run to stop; none of their continuations will run.
    void cancel() { cancelRuns(); }

    // Blocks until every run has ended. Processes no events: continuations still come later, queued.
    void wait()
    {
        for (Run &run : m_runs)
            run.watcher->waitForFinished();
    }

    bool isRunning() const
    {
        for (const Run &run : m_runs) {
            if (run.watcher->isRunning())
                return true;
        }
        return false;
    }

    // The latest run's result once it has ended (waits for it), also after its continuation; for callers that
    // must block anyway.
    template <typename R = Result, typename = std::enable_if_t<!std::is_void<R>::value>>
    R result()
    {
        Q_ASSERT(m_latest.isStarted());
        return m_latest.result();
    }

private:
    struct Run
    {
        QFutureWatcher<Result> *watcher = nullptr;
        QPointer<QObject> owner;
        Continuation then;
        std::shared_ptr<std::atomic_bool> cancel;
    };

    void cancelRuns()
    {
        for (Run &run : m_runs)
            run.cancel->store(true);
    }

    void discardResult(Run &run)
    {
        if constexpr (!std::is_void<Result>::value) {
            if (m_discard && run.watcher->future().resultCount() > 0) {
                Result result = run.watcher->result();
                m_discard(result);
            }
        }
    }

    // The run leaves the job before its continuation: that may start a new run or even end the job's holder.
    void onRunEnded(QFutureWatcher<Result> *watcher)
    {
        auto it = std::find_if(m_runs.begin(), m_runs.end(),
                               [watcher](const Run &run) { return run.watcher == watcher; });
        if (it == m_runs.end())
            return;
        Run run = std::move(*it);
        m_runs.erase(it);
        watcher->deleteLater();
        if (run.cancel->load() || !run.owner || !run.then) {
            discardResult(run);
            return;
        }
        if constexpr (std::is_void<Result>::value)
            run.then();
        else
            run.then(watcher->result());
    }

    std::vector<Run> m_runs;
    QFuture<Result> m_latest;
    Discard m_discard;
};

} // namespace CorvexPlugin
