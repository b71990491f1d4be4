/*
 * Runs delayed jobs on one strand, with a mutex-guarded map of waiting timers that decides whether
 * a job still runs. schedule() enters a timer, and whoever removes the entry first, the due job or
 * a cancel, wins; the loser does nothing.
 */
#include "DeviceTimers.h"

namespace devsim {

DeviceTimers::DeviceTimers(asio::io_context &io)
    : m_strand(asio::make_strand(io))
{
}

DeviceTimers::~DeviceTimers()
{
    cancelAll();
}

DeviceTimers::Id DeviceTimers::schedule(std::chrono::milliseconds delay, std::function<void()> work)
{
    auto timer = std::make_shared<asio::steady_timer>(m_strand);
    timer->expires_after(delay);
    Id id = 0;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        id = m_shared->nextId++;
        // Entered before the wait starts, so that even a zero delay finds its id in the map.
        m_shared->timers.emplace(id, timer);
    }
    // The job owns what it needs: it may outlive neither the io_context nor be run after cancel().
    std::weak_ptr<Shared> shared = m_shared;
    timer->async_wait([shared, id, timer, work = std::move(work)](beast::error_code error) {
        // The weak pointer fails once the DeviceTimers is gone, and its job is then dropped.
        const auto owner = shared.lock();
        if (error || !owner)
            return;
        {
            std::lock_guard<std::mutex> lock(owner->mutex);
            if (owner->timers.erase(id) == 0)
                return; // cancelled after it fell due
        }
        work();
    });
    return id;
}

bool DeviceTimers::cancel(Id id)
{
    std::shared_ptr<asio::steady_timer> timer;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        const auto it = m_shared->timers.find(id);
        if (it == m_shared->timers.end())
            return false;
        timer = it->second;
        m_shared->timers.erase(it);
    }
    // The entry is already gone, so the job cannot run; this merely ends the wait early, on the
    // strand where the timer's handler runs.
    asio::post(m_strand, [timer] { timer->cancel(); });
    return true;
}

void DeviceTimers::cancelAll()
{
    std::map<Id, std::shared_ptr<asio::steady_timer>> timers;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        // Swapping empties the map in one step under the lock.
        timers.swap(m_shared->timers);
    }
    for (auto &entry : timers) {
        auto timer = entry.second;
        asio::post(m_strand, [timer] { timer->cancel(); });
    }
}

size_t DeviceTimers::pending() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->timers.size();
}

void DeviceTimers::post(std::function<void()> work)
{
    asio::post(m_strand, std::move(work));
}

} // namespace devsim
