// Adds 1,000 simulated devices through the device importer with pools of 10 and 64 workers and prints the
// throughput against the ideal (devices / pool size x one device's add time measured alone).
#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/DeviceImporter.h"

#include "kalui/ShareTools.h"

#include "Ovrin.h"
#include "Simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

constexpr int DeviceCount = 1000;
// Both sides use these: fleet() sets them on the simulated devices and records() puts them in the
// import records, so the two stay in step.
const char *const User = "admin";
const char *const Password = "Bench-Pass1";

std::vector<devsim::FleetEntry> fleet()
{
    std::vector<devsim::FleetEntry> entries;
    for (int i = 0; i < DeviceCount; ++i) {
        devsim::FleetEntry entry;
        std::string error;
        Json::Value kind;
        // Recorders fall on 0, 4, 8 and so on; singleAddMs() relies on this pattern when it takes
        // the first four devices as its sample.
        kind["kind"] = i % 4 == 0 ? "recorder" : "camera";
        devsim::applyFleetMembers(kind, entry, error);
        entry.address = "127.1." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.users = {{User, Password}};
        entry.serial = "BENCH" + std::to_string(100000000 + i);
        entries.push_back(entry);
    }
    return entries;
}

// Reads addresses and ports back from the simulator's devices, because fleet() leaves both ports
// at 0; it therefore belongs after the simulator's start().
QVector<DeviceInfo> records(const devsim::Simulator &simulator)
{
    QVector<DeviceInfo> list;
    for (const auto &device : simulator.devices()) {
        DeviceInfo record;
        record.ip = QString::fromStdString(device->address());
        record.port = device->sdkPort();
        record.httpPort = device->httpPort();
        record.userName = QString::fromLatin1(User);
        record.password = QString::fromLatin1(Password);
        list.append(record);
    }
    return list;
}

// Mean time of one add, alone, in milliseconds: one after another over the first four devices, which
// hold the fleet's mix of kinds (one recorder, three cameras).
double singleAddMs(const QVector<DeviceInfo> &devices)
{
    constexpr int Rounds = 30;
    const int kinds = qMin(4, devices.size());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i) {
        for (int k = 0; k < kinds; ++k) {
            // A fresh task for each add, executed directly by this loop without the importer's
            // pool; with four devices the mean covers 30 x 4 = 120 adds.
            DeviceAddTask task;
            task.setDeviceInfo(devices.at(k));
            task.execute();
        }
    }
    return double(timer.nsecsElapsed()) / 1e6 / (Rounds * kinds);
}

void runPool(int poolSize, const QVector<DeviceInfo> &devices, double singleMs)
{
    DeviceImporter importer;
    importer.initThreads(poolSize);
    int succeeded = 0;
    int failed = 0;
    // Both connections are made before add(), so no result or finish signal can be emitted
    // unheard.
    CORVEX_CHECK_CONNECT(QObject::connect(&importer, &DeviceImporter::signalDeviceAdd,
                                          [&](const DeviceInfo &, int error) { error == 0 ? ++succeeded : ++failed; }));
    QEventLoop loop;
    CORVEX_CHECK_CONNECT(
        QObject::connect(&importer, &DeviceImporter::signalDevicesAddFinished, &loop, &QEventLoop::quit));
    QElapsedTimer timer;
    timer.start();
    // A refused start has to return here, because the loop below ends on the finish signal of a
    // run.
    if (!importer.add(devices)) {
        std::printf("pool %d: the importer did not start\n", poolSize);
        return;
    }
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // The division by 1000 turns milliseconds into seconds: 1,000 devices at 5 ms each give 0.5 s
    // with 10 workers and about 0.078 s with 64.
    const double idealSeconds = double(devices.size()) / poolSize * singleMs / 1000.0;
    // Ideal: every worker busy all the time, each add as fast as alone. Ratio above 1: slower than ideal.
    std::printf("pool %2d: %d devices (%d failed) in %.2f s = %.0f devices/s; ideal %.3f s (%.0f devices/s); "
                "ratio to ideal (measured time / ideal time) %.2f\n",
                poolSize, devices.size(), failed, seconds, devices.size() / seconds, idealSeconds,
                devices.size() / idealSeconds, seconds / idealSeconds);
    (void)succeeded;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit()); // no settings files: nothing else is contacted
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "5000");
    // Has to come before start(), as each of the 1,000 devices brings two ports to open.
    devsim::Simulator::raiseOpenFileLimit();
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet());
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    // The run goes on despite these, so look here first when runPool() prints failed adds.
    if (!simulator.portFailures().empty())
        std::fprintf(stderr, "simulator: %zu ports could not be opened\n", simulator.portFailures().size());
    OVRIN_Init();
    const QVector<DeviceInfo> devices = records(simulator);
    // Measured once, before the pools, so that both ratios rest on the same baseline.
    const double singleMs = singleAddMs(devices);
    std::printf("one device added alone: %.2f ms\n", singleMs);
    for (int poolSize : {10, 64})
        runPool(poolSize, devices, singleMs);
    OVRIN_Cleanup();
    simulator.stop();
    return 0;
}
