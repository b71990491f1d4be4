#ifndef DEVSIM_DEVICE_TIMERS_H
#define DEVSIM_DEVICE_TIMERS_H

#include "HttpTypes.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace devsim {

// Work a device does later ("away for 3 s, then back"), one job at a time on the device's own strand. Jobs run on
// the simulator's I/O threads with no lock held (take the device's mutex to touch its state) and can be
// cancelled until they start. Thread-safe.
class DeviceTimers
{
public:
    using Id = uint64_t;

    explicit DeviceTimers(asio::io_context &io);
    ~DeviceTimers();

    // Runs work after delay; the id cancels it. Never 0.
    Id schedule(std::chrono::milliseconds delay, std::function<void()> work);
    // True when the job was still waiting (it will not run).
    bool cancel(Id id);
    void cancelAll();
    size_t pending() const;
    // Runs work on the strand as soon as possible (e.g. to order it after the jobs that are due).
    void post(std::function<void()> work);

private:
    struct Shared {
        std::mutex mutex;
        std::map<Id, std::shared_ptr<asio::steady_timer>> timers;
        Id nextId = 1;
    };

    asio::strand<asio::io_context::executor_type> m_strand;
    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
};

} // namespace devsim

#endif
