#pragma once

#include <QElapsedTimer>

#include <algorithm>

// What a step costs against another timed in the same run, for tests that tell a linear cost from a quadratic one
// without a bound in seconds: a busy machine slows both alike.
namespace StepCost {

// The shortest of `runs` runs of `step` (which returns whether it did its work), in milliseconds; -1 when a run
// fails. The shortest leaves out a pause the scheduler gave one of them.
template <typename Step>
double shortestMs(const Step &step, int runs = 3)
{
    double shortest = -1;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!step())
            return -1;
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        shortest = shortest < 0 ? ms : std::min(shortest, ms);
    }
    return shortest;
}

} // namespace StepCost
