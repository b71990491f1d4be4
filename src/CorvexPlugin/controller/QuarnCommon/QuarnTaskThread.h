#pragma once

#include <QThread>
#include <QVector>

#include <atomic>

namespace Vornith {
class Task;
}

namespace CorvexPlugin {

// Runs its queue of discovery tasks one after another, once per start, and owns them: they are deleted with the
// thread, after it has finished. The finished notice is sent also when the run was stopped early, so whoever
// waits for it never hangs.
class QuarnTaskThread : public QThread
{
    Q_OBJECT

public:
    explicit QuarnTaskThread(QObject *parent = nullptr);
    ~QuarnTaskThread() override;

    // Tasks that have not started yet are skipped.
    void stop();

protected:
    void addTask(Vornith::Task *task);
    // Deletes the queued tasks for the next run; only while the thread is not running.
    void clearTasks();
    void run() override;
    // Emits the subclass's own finished signal, from the run's thread after every task's signals.
    virtual void notifyFinished() = 0;

private:
    QVector<Vornith::Task *> m_tasks;
    std::atomic<bool> m_stop{false};
};

} // namespace CorvexPlugin
