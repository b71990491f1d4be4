#pragma once

#include "ui/Common/BatchRun.h"

#include <functional>

class QWidget;

namespace CorvexPlugin {

// Device work that a command has to wait for, done on a worker thread while the busy spinner turns: the window
// keeps painting and answering, also while an off-line device holds a login for its whole connect time-out.
class SpinnerWork
{
public:
    // The busy spinner has no Cancel: a device call that has begun cannot be called back.
    template <typename Result>
    static Result run(QWidget *parent, const std::function<Result()> &work)
    {
        BatchRun run(parent, "SpinnerWork", BatchRun::CancelButton::Hidden);
        return run.runWork<Result>(work);
    }
};

} // namespace CorvexPlugin
