/*
 * Turns device results into steps for the strip: saveData opens or closes the run, and the two
 * result methods go through count, which ignores them while no run is open.
 */
#include "FastConfigProgress.h"

namespace CorvexPlugin {

void FastConfigProgress::saveData(int total, int succeeded, int failed)
{
    m_total = total;
    m_succeeded = succeeded;
    m_failed = failed;
    m_running = total > 0 && succeeded + failed < total;
}

FastConfigProgress::Step FastConfigProgress::deviceAdded(int error)
{
    if (error == 0)
        return Step();
    return count(false);
}

FastConfigProgress::Step FastConfigProgress::paraConfigFinished(bool ok)
{
    return count(ok);
}

FastConfigProgress::Step FastConfigProgress::count(bool ok)
{
    Step step;
    if (!m_running)
        return step;
    ++(ok ? m_succeeded : m_failed);
    step.show = true;
    // Integer division rounds down: 3 of 8 devices give 37. The divisor is above zero, as a run
    // opens only with total > 0.
    step.progress = (m_failed + m_succeeded) * 100 / m_total;
    if (m_failed + m_succeeded >= m_total) {
        step.progress = 100;
        step.finished = true;
        m_running = false;
    }
    return step;
}

} // namespace CorvexPlugin
