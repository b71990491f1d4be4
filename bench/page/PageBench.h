// Shared pieces of the batch-page benchmarks: the stall watch, the program folder, the simulated fleet and the
// stored devices. Each case of bench_page is one function over a PageBench.
#pragma once

#include "Common/Device/DeviceInfo.h"

#include "Simulator.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>

namespace PageBenchSupport {

constexpr int ReplyDelayMs = 20;
extern const char *const User;
extern const char *const Password;

// The longest gap between two turns of the GUI event loop while it runs.
class StallWatch
{
public:
    StallWatch();
    void start();
    // The gap since the last turn counts too: work done just before stop() had no turn after it.
    qint64 stop();

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

// Seconds since a clock started.
double secondsSince(const QElapsedTimer &clock);

// Heap bytes in use (the allocator's own count).
qint64 heapBytes();

// An offline record with the benchmark's login.
CorvexPlugin::DeviceInfo record(const QString &ip, int port);
// Offline records at 127.4.0.1 upwards (port 8000), none of them simulated.
QVector<CorvexPlugin::DeviceInfo> idleRecords(int count, int first = 0);

// Devices at 127.<block>.x.y, 250 to a /24, with free ports and one user; each reply held slowMs.
std::vector<devsim::FleetEntry> loopbackFleet(int block, int count, const std::string &user,
                                              const std::string &password, int slowMs = 0);

// What every case shares: the program folder, the simulated fleet (replies held ReplyDelayMs) and its records.
class PageBench
{
public:
    PageBench();
    ~PageBench();
    // Prepares the program folder and starts `devices` simulated devices; false (said on stderr) on failure.
    bool start(int devices);
    const QVector<CorvexPlugin::DeviceInfo> &simulated() const { return m_simulated; }
    // The stored devices become exactly these, in this order.
    bool store(const QVector<CorvexPlugin::DeviceInfo> &devices);
    StallWatch &watch() { return m_watch; }

private:
    devsim::Simulator m_simulator;
    QVector<CorvexPlugin::DeviceInfo> m_simulated;
    StallWatch m_watch;
    bool m_started = false;
};

} // namespace PageBenchSupport
