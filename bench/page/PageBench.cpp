/*
 * Gives page benchmarks their common ground: a prepared program folder, a running fleet of
 * simulated devices, records to fill the device database with, and probes for time, heap use and
 * event loop stalls. PageBench::start() prepares the folder named by CORVEX_HOME, starts the
 * simulator and the Ovrin library, then keeps one record for each simulated device; the destructor
 * undoes a completed start. store() replaces the database contents with a given list, which may
 * also hold idle records that have no simulated device behind them.
 */
#include "PageBench.h"

#include "Database/DatabaseHandler.h"

#include "kalui/TargetPath.h"

#include "Ovrin.h"

#include <QDir>
#include <QFile>

#include <malloc.h>

#include <cstdio>

using namespace CorvexPlugin;

namespace PageBenchSupport {

const char *const User = "admin";
const char *const Password = "Bench-Pass1";

// The timer ticks every millisecond while the event loop is free, and each tick takes the time
// since the one before. A handler that blocks the loop for 200 ms delays the next tick, which then
// reads about 200.
StallWatch::StallWatch()
{
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this]() { m_longest = qMax(m_longest, m_clock.restart()); });
}

void StallWatch::start()
{
    m_longest = 0;
    m_clock.start();
    m_timer.start();
}

qint64 StallWatch::stop()
{
    m_timer.stop();
    // The time since the last tick counts too, or a stall still under way when stop() is called
    // would be missed.
    return qMax(m_longest, m_clock.elapsed());
}

double secondsSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e9;
}

qint64 heapBytes()
{
    // The fields of mallinfo2() are size_t, so the figure does not wrap above 2 GiB as the int
    // fields of mallinfo() do.
    return qint64(mallinfo2().uordblks);
}

DeviceInfo record(const QString &ip, int port)
{
    DeviceInfo device;
    device.ip = ip;
    device.port = port;
    device.userName = QString::fromLatin1(User);
    device.password = QString::fromLatin1(Password);
    device.offlineAdd = true;
    return device;
}

// Consecutive ranges do not overlap when first moves on by count: first = 250 begins at 127.4.1.1.
// The 127.4 block also keeps clear of the 127.3 block that start() simulates.
QVector<DeviceInfo> idleRecords(int count, int first)
{
    QVector<DeviceInfo> devices;
    devices.reserve(count);
    for (int i = first; i < first + count; ++i)
        devices.append(record(QStringLiteral("127.4.%1.%2").arg(i / 250).arg(i % 250 + 1), 8000));
    return devices;
}

namespace {

bool prepareHome(const QString &home)
{
    QDir().mkpath(home + QStringLiteral("/maintain"));
    for (const char *name : {"maintain/DESetup.xml.benchmark", "maintain/CipherKeys.xml"}) {
        // QFile::copy() does not overwrite, so a folder that already holds one of these files
        // makes the preparation fail.
        if (!QFile::copy(QStringLiteral(CORVEX_DATA_DIR "/") + QLatin1String(name),
                         home + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    QFile reflect(home + QStringLiteral("/DevReflectTable.xml"));
    QFile config(home + QStringLiteral("/ConfigTool.xml"));
    return reflect.open(QIODevice::WriteOnly) && reflect.write("<Devices/>") > 0 && config.open(QIODevice::WriteOnly)
        && config.write("<ConfigTool><UpgradeThread>64</UpgradeThread></ConfigTool>") > 0;
}

} // namespace

PageBench::PageBench() = default;

PageBench::~PageBench()
{
    if (!m_started)
        return;
    // Reverse order of start(): the library is shut down while the simulated devices are still
    // there.
    OVRIN_Cleanup();
    m_simulator.stop();
}

bool PageBench::start(int devices)
{
    if (!prepareHome(qEnvironmentVariable("CORVEX_HOME"))) {
        std::fprintf(stderr, "cannot prepare the program folder\n");
        return false;
    }
    devsim::Simulator::raiseOpenFileLimit();
    m_simulator.setControlEndpoint("127.0.0.1", -1);
    m_simulator.addDevices(loopbackFleet(3, devices, User, Password, ReplyDelayMs));
    std::string error;
    // The library is initialised only once the simulator has started, since || stops at the first
    // failure.
    if (!m_simulator.start(2, error) || !OVRIN_Init()) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return false;
    }
    m_started = true;
    for (const auto &device : m_simulator.devices())
        m_simulated.append(record(QString::fromStdString(device->address()), device->sdkPort()));
    return true;
}

bool PageBench::store(const QVector<DeviceInfo> &devices)
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->openDatabase(kalui::GetTargetPathFile(QStringLiteral("DeviceInfoDB.db")));
    bool ok = database->transaction() && database->deleteAllDevices();
    // Every insert is attempted even after one has failed, and a single failure is enough to make
    // the result false.
    for (const DeviceInfo &device : devices)
        ok = database->insertDevice(device) && ok;
    ok = database->commit() && ok;
    database->closeDatabase();
    if (!ok)
        std::fprintf(stderr, "cannot store the devices: %s\n", qPrintable(database->lastError()));
    return ok;
}

std::vector<devsim::FleetEntry> loopbackFleet(int block, int count, const std::string &user,
                                              const std::string &password, int slowMs)
{
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < count; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127." + std::to_string(block) + "." + std::to_string(i / 250) + "."
            + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.users = {{user, password}};
        entry.faults.slowMs = slowMs;
        fleet.push_back(entry);
    }
    return fleet;
}

} // namespace PageBenchSupport
