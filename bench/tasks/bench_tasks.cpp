// Time-set and reboot batches through the batch manager over 1,000 simulated devices whose replies each take
// 20 ms, with 10 and 64 workers: devices per second and measured time against the ideal (devices / workers x one
// device's task time measured alone).
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/RebootTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"

#include "kalui/ShareTools.h"

#include "Ovrin.h"
#include "Simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace CorvexPlugin;

namespace {

constexpr int DeviceCount = 1000;
constexpr int ReplyDelayMs = 20;
const char *const User = "admin";
const char *const Password = "Bench-Pass1";

std::vector<devsim::FleetEntry> fleet()
{
    std::vector<devsim::FleetEntry> entries;
    for (int i = 0; i < DeviceCount; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127.2." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.users = {{User, Password}};
        entry.serial = "BENCH" + std::to_string(200000000 + i);
        entry.faults.slowMs = ReplyDelayMs;
        entries.push_back(entry);
    }
    return entries;
}

QVector<DeviceInfo> records(const devsim::Simulator &simulator)
{
    QVector<DeviceInfo> list;
    for (const auto &device : simulator.devices()) {
        DeviceInfo record;
        record.ip = QString::fromStdString(device->address());
        record.port = device->sdkPort();
        record.userName = QString::fromLatin1(User);
        record.password = QString::fromLatin1(Password);
        list.append(record);
    }
    return list;
}

std::unique_ptr<DeviceTask> makeTask(int code, const DeviceInfo &device)
{
    std::unique_ptr<DeviceTask> task;
    if (code == ItemReboot)
        task = std::make_unique<RebootTask>();
    else
        task = std::make_unique<SchoolTimeTask>();
    task->setDeviceInfo(device);
    return task;
}

// Mean time of one task alone, in milliseconds, over the first devices one after another.
double singleTaskMs(int code, const QVector<DeviceInfo> &devices)
{
    constexpr int Rounds = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Rounds; ++i)
        makeTask(code, devices.at(i % devices.size()))->execute();
    return double(timer.nsecsElapsed()) / 1e6 / Rounds;
}

void runBatch(const char *name, int code, int workers, const QVector<DeviceInfo> &devices, double singleMs)
{
    BatchControlManager manager;
    manager.initThreads(64);
    manager.setThreadsRunNumber(workers);
    int rows = 0;
    int failed = 0;
    CORVEX_CHECK_CONNECT(QObject::connect(&manager, &BatchControlManager::signalChannelControlResult,
                                          [&](QString, int, int, int, int, int error) {
                                              ++rows;
                                              failed += error != 0;
                                          }));
    QEventLoop loop;
    CORVEX_CHECK_CONNECT(QObject::connect(&manager, &BatchControlManager::signalFinished, &loop, &QEventLoop::quit));
    QElapsedTimer timer;
    timer.start();
    manager.addOperateDevice(devices, code);
    if (!manager.startThreads()) {
        std::printf("%s, %d workers: the pool did not start\n", name, workers);
        return;
    }
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double idealSeconds = double(devices.size()) / workers * singleMs / 1000.0;
    std::printf("%-8s %2d workers: %d devices, %d rows (%d failed) in %.2f s = %.0f devices/s; ideal %.2f s; "
                "measured / ideal %.2f\n",
                name, workers, devices.size(), rows, failed, seconds, devices.size() / seconds, idealSeconds,
                seconds / idealSeconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "5000");
    devsim::Simulator::raiseOpenFileLimit();
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet());
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    if (!simulator.portFailures().empty())
        std::fprintf(stderr, "simulator: %zu ports could not be opened\n", simulator.portFailures().size());
    OVRIN_Init();
    const QVector<DeviceInfo> devices = records(simulator);
    const struct {
        const char *name;
        int code;
    } operations[] = {{"time set", ItemTimeCorrection}, {"reboot", ItemReboot}};
    std::printf("every reply of the simulated devices takes %d ms\n", ReplyDelayMs);
    for (const auto &operation : operations) {
        const double singleMs = singleTaskMs(operation.code, devices);
        std::printf("%s, one device alone: %.1f ms\n", operation.name, singleMs);
        for (int workers : {10, 64})
            runBatch(operation.name, operation.code, workers, devices, singleMs);
    }
    OVRIN_Cleanup();
    simulator.stop();
    return 0;
}
