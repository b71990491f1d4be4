#pragma once

namespace CorvexPlugin {

// The counters of one one-key run: total, succeeded and failed devices and the percentage shown on the progress
// strip. Results count only while a run is open (between the manager's first report with work left and the last
// device), so a device added by hand afterwards moves nothing and the percentage never passes 100.
class FastConfigProgress
{
public:
    struct Step
    {
        bool show = false;     // the strip is to show the counters
        int progress = 0;      // percentage, 0 to 100
        bool finished = false; // this result completed the run
    };

    // The manager's own report of its counters; opens the run while devices remain.
    void saveData(int total, int succeeded, int failed);
    // A device-add result: a failure counts against the run.
    Step deviceAdded(int error);
    // A device's parameters finished: ok counts as success.
    Step paraConfigFinished(bool ok);

    bool isRunning() const { return m_running; }
    int total() const { return m_total; }
    int succeeded() const { return m_succeeded; }
    int failed() const { return m_failed; }

private:
    Step count(bool ok);

    int m_total = 0;
    int m_succeeded = 0;
    int m_failed = 0;
    bool m_running = false;
};

} // namespace CorvexPlugin
