// Throughput of the task-manager pool: many short tasks through Yselt::TasksManage, measured from startThreads
// to the last finish signal on the owner's thread.

#include <Yselt/TasksManage.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The smallest useful load for the pool: an optional sleep, then a result.
class ShortTask : public Vornith::Task
{
public:
    explicit ShortTask(int sleepUs)
        : m_sleepUs(sleepUs)
    {
    }

    void execute() override
    {
        // With 0 the sleep call is skipped altogether, so an empty task leaves little but the
        // pool's own cost to measure.
        if (m_sleepUs > 0) {
            QThread::usleep(static_cast<unsigned long>(m_sleepUs));
        }
        m_result = 1;
    }

private:
    int m_sleepUs;
};

struct Figures
{
    qint64 elapsedNs = 0;
    int finished = 0;
};

// Runs taskCount tasks on a fresh pool and returns the time to the last finish signal. If the pool
// does not start, both figures stay 0.
Figures runOnce(int workers, int taskCount, int sleepUs)
{
    // Declared before the pool and so destroyed after it: the pool works on raw pointers, and the
    // tasks must outlive it.
    std::vector<std::unique_ptr<ShortTask>> owned;
    QVector<Vornith::Task *> tasks;
    owned.reserve(taskCount);
    tasks.reserve(taskCount);
    for (int i = 0; i < taskCount; ++i) {
        owned.push_back(std::make_unique<ShortTask>(sleepUs));
        tasks.append(owned.back().get());
    }

    Yselt::TasksManage pool;
    pool.initThreads(workers);
    pool.setThreadsRunNumber(workers);
    pool.addTask(tasks);

    Figures figures;
    QEventLoop loop;
    QElapsedTimer timer;
    // With the loop as context the handler runs in the loop's thread, so the plain counter needs
    // no lock, and the connection ends with the loop.
    QObject::connect(&pool, &Yselt::TasksManage::siganlTaskFinished, &loop, [&](Vornith::Task *) {
        if (++figures.finished == taskCount) {
            figures.elapsedNs = timer.nsecsElapsed();
            loop.quit();
        }
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit); // a broken pool must not hang the benchmark

    timer.start();
    if (!pool.startThreads()) {
        std::fprintf(stderr, "the pool did not start\n");
        return figures;
    }
    loop.exec();
    // Only after the timeout: the time covers the whole wait, so the rate counts just the tasks
    // that did finish.
    if (figures.finished != taskCount) {
        figures.elapsedNs = timer.nsecsElapsed();
    }
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int taskCount = 10000;

    std::printf("Yselt::TasksManage, %d tasks per run, time from startThreads to the last finish signal\n", taskCount);
    std::printf("%-8s %-10s %12s %14s %10s\n", "workers", "task", "elapsed ms", "tasks/s", "finished");
    for (int sleepUs : {0, 1000}) {
        for (int workers : {10, 64}) {
            runOnce(workers, 200, sleepUs); // warm-up: thread creation, allocator
            const Figures figures = runOnce(workers, taskCount, sleepUs);
            const double ms = static_cast<double>(figures.elapsedNs) / 1e6;
            // For example, 10,000 finished in 500 ms gives 10000 / 0.5 = 20,000 tasks/s; a time of
            // 0 gives 0 rather than a division by zero.
            const double perSecond = ms > 0 ? figures.finished / (ms / 1000.0) : 0.0;
            std::printf("%-8d %-10s %12.1f %14.0f %10d\n", workers, sleepUs == 0 ? "empty" : "1 ms sleep", ms,
                        perSecond, figures.finished);
        }
    }
    return 0;
}
