// Visits 1,000 simulated devices once each (login, read command 1100, logout) with 1, 8 and 64 threads and prints
// devices per second, the speed-up of 64 threads over one, and the simulator's memory per device.

#include <Ovrin.h>

#include "Simulator.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Returns 0 when the status file cannot be opened or has no such line. atol skips the blanks after
// the label and stops at the unit, so "VmRSS:   5120 kB" gives 5120.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

struct Target
{
    std::string address;
    uint16_t port;
};

double visitAll(const std::vector<Target> &targets, int threads, int &failures)
{
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            // The atomic counter hands each index to exactly one thread, so no device is visited
            // twice. A thread ends at its first index past the list, which leaves the counter at
            // the list's size plus the number of threads.
            for (size_t i = next++; i < targets.size(); i = next++) {
                const int userId = OVRIN_Login_V30(targets[i].address.c_str(), targets[i].port, "admin", "Bench-Pass1",
                                                   nullptr);
                if (userId < 0) {
                    ++failed;
                    continue;
                }
                OVRIN_DEVICECFG config;
                // A failed read still goes on to the logout, as the session is open by then. A
                // device adds at most one to the failures, since a failed login skips the read.
                if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr))
                    ++failed;
                OVRIN_Logout(userId);
            }
        });
    }
    // The workers hold references to this function's locals, so they must be joined before it
    // returns, and before the failure count is final.
    for (std::thread &worker : workers)
        worker.join();
    failures = failed;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return targets.size() / seconds;
}

} // namespace

int main()
{
    const int deviceCount = 1000;
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < deviceCount; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127.0." + std::to_string(120 + i / 250) + "." + std::to_string(1 + i % 250);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        // Must match the name and password that visitAll logs in with, or its logins do not fit
        // the fleet.
        entry.users = {{"admin", "Bench-Pass1"}};
        entry.serial = "BENCH" + std::to_string(i);
        fleet.push_back(entry);
    }
    // Taken after the fleet list is built, so that the list itself is not counted as simulator
    // memory.
    const long before = residentKiB();
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet);
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    const long started = residentKiB();
    std::vector<Target> targets;
    // Ports are taken from the running simulator, because the fleet entries hold only 0.
    for (const auto &device : simulator.devices())
        targets.push_back({device->address(), device->sdkPort()});
    OVRIN_Init();

    std::printf("devices: %d (login, read 1100, logout each)\n", deviceCount);
    double single = 0;
    // One thread must come first: its rate is the divisor of the speed-up printed after the run
    // with 64.
    for (int threads : {1, 8, 64}) {
        int failures = 0;
        const double rate = visitAll(targets, threads, failures);
        if (threads == 1)
            single = rate;
        std::printf("%2d thread(s): %8.1f devices/s  (failures: %d)\n", threads, rate, failures);
        if (threads == 64)
            std::printf("speed-up 64 over 1: %.1fx\n", rate / single);
    }
    // Read before the cleanup and the stop, while the simulator still holds its devices.
    const long after = residentKiB();
    std::printf("simulator memory per device: %.1f KiB at start, %.1f KiB after the visits "
                "(process resident size, includes the client side)\n",
                double(started - before) / deviceCount, double(after - before) / deviceCount);
    OVRIN_Cleanup();
    simulator.stop();
    return 0;
}
