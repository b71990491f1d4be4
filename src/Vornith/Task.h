#pragma once

#include "VornithGlobal.h"

#include <QObject>

namespace Vornith {

// One device job. A subclass does its whole work in execute(), which a pool or a TaskThread calls once on a
// worker thread. The object itself stays in the thread that created it, so signals emitted from execute()
// reach receivers there queued. Nothing in this library deletes a task: its owner does, after the finish notice.
class VORNITH_EXPORT Task : public QObject
{
    Q_OBJECT

public:
    // A task with result 0.
    Task();
    ~Task() override;

    // The job; runs on a worker thread. The base does nothing.
    virtual void execute();
    // Asks a running execute() to end early. Called from another thread, possibly after execute() has returned,
    // so an override only sets state that execute() polls and must be harmless at any time. Never waits.
    virtual void stop();

    // What the task set with setResult (0 until then); read it after the finish notice.
    int result() const;

signals:
    // Part of the interface outside libraries link against; nothing in this library emits it.
    void taskFinished(Task* task);

protected:
    // Records the task's outcome for result(); called from execute().
    void setResult(int result);

    // Subclasses may set it directly; nothing in the pools reads it.
    int m_result;

private:
    void setOrder(unsigned long order);
};

} // namespace Vornith
