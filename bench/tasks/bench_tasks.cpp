// Time-set and reboot batches through the batch manager over 1,000 simulated devices whose replies each take
// 20 ms, with 10 and 64 workers: devices per second and measured time against the ideal (devices / workers x one
// device's task time measured alone); then a time set on all 5,000 devices of the one simulator with 64 workers,
// as its ratio of ideal to measured time. First the simulator's cost at fleet size: the descriptors and memory of
// 10,000 devices, each logged in to once.
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/RebootTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"

#include "kalui/ShareTools.h"

#include "Ovrin.h"
#include "Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

using namespace CorvexPlugin;

namespace {

constexpr int DeviceCount = 1000;
constexpr int FleetCount = 5000;
constexpr int ScaleCount = 10000;
constexpr int ReplyDelayMs = 20;
const char *const User = "admin";
const char *const Password = "Bench-Pass1";

std::vector<devsim::FleetEntry> fleet(int count, int firstOctet, int replyDelayMs)
{
    std::vector<devsim::FleetEntry> entries;
    for (int i = 0; i < count; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127." + std::to_string(firstOctet + i / 62500) + "." + std::to_string(i / 250 % 250) + "."
            + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.users = {{User, Password}};
        entry.serial = "BENCH" + std::to_string(200000000 + i);
        entry.faults.slowMs = replyDelayMs;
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

double runBatch(const char *name, int code, int workers, const QVector<DeviceInfo> &devices, double singleMs)
{
    BatchControlManager manager;
    manager.initThreads(64);
    manager.setThreadsRunNumber(workers);
    int rows = 0;
    int failed = 0;
    CORVEX_CHECK_CONNECT(
        QObject::connect(&manager, &BatchControlManager::signalChannelControlResult, [&](const ResultRow &row) {
            ++rows;
            failed += row.code != 0;
        }));
    QEventLoop loop;
    CORVEX_CHECK_CONNECT(QObject::connect(&manager, &BatchControlManager::signalFinished, &loop, &QEventLoop::quit));
    QElapsedTimer timer;
    timer.start();
    manager.addOperateDevice(devices, code);
    if (!manager.startThreads()) {
        std::printf("%s, %d workers: the pool did not start\n", name, workers);
        return 0;
    }
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double idealSeconds = double(devices.size()) / workers * singleMs / 1000.0;
    std::printf("%-8s %2d workers: %d devices, %d rows (%d failed) in %.2f s = %.0f devices/s; ideal %.2f s; "
                "measured / ideal %.2f\n",
                name, workers, devices.size(), rows, failed, seconds, devices.size() / seconds, idealSeconds,
                seconds / idealSeconds);
    return idealSeconds / seconds;
}

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * sysconf(_SC_PAGESIZE) : 0;
}

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)
        .size();
}

// One simulator of 10,000 devices: what it adds in descriptors and resident memory per device, and whether each
// device takes a login.
void simulatorScale()
{
    const std::vector<devsim::FleetEntry> entries = fleet(ScaleCount, 60, 0);
    const int descriptorsBefore = openDescriptors();
    const long bytesBefore = residentBytes();
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(entries);
    std::string error;
    if (!simulator.start(4, error)) {
        std::printf("simulator scale: %d devices did not start: %s\n", ScaleCount, error.c_str());
        return;
    }
    const int descriptors = openDescriptors() - descriptorsBefore;
    const long bytes = residentBytes() - bytesBefore;
    std::atomic<int> next{0}, loggedIn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&] {
            for (int i = next++; i < ScaleCount; i = next++) {
                const auto &device = simulator.devices()[size_t(i)];
                const int userId = OVRIN_Login_V30(device->address().c_str(), device->sdkPort(), User, Password,
                                                   nullptr);
                if (userId >= 0) {
                    ++loggedIn;
                    OVRIN_Logout_V30(userId);
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    std::printf("simulator scale: devices=%d descriptors_per_device=%.2f kb_per_device=%.1f shared_ports=%s "
                "port_failures=%zu logins=%d\n",
                ScaleCount, double(descriptors) / ScaleCount, bytes / 1024.0 / ScaleCount,
                simulator.portsShared() ? "yes" : "no", simulator.portFailures().size(), loggedIn.load());
    simulator.stop();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "5000");
    devsim::Simulator::raiseOpenFileLimit();
    OVRIN_Init();
    simulatorScale();

    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet(FleetCount, 2, ReplyDelayMs));
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    if (!simulator.portFailures().empty())
        std::fprintf(stderr, "simulator: %zu ports could not be opened\n", simulator.portFailures().size());
    const QVector<DeviceInfo> all = records(simulator);
    const QVector<DeviceInfo> devices = all.mid(0, DeviceCount);
    const struct
    {
        const char *name;
        int code;
    } operations[] = {{"time set", ItemTimeCorrection}, {"reboot", ItemReboot}};
    std::printf("every reply of the simulated devices takes %d ms\n", ReplyDelayMs);
    double timeSetMs = 0;
    for (const auto &operation : operations) {
        const double singleMs = singleTaskMs(operation.code, devices);
        if (operation.code == ItemTimeCorrection)
            timeSetMs = singleMs;
        std::printf("%s, one device alone: %.1f ms\n", operation.name, singleMs);
        for (int workers : {10, 64})
            runBatch(operation.name, operation.code, workers, devices, singleMs);
    }
    const double ratio = runBatch("time set", ItemTimeCorrection, 64, all, timeSetMs);
    std::printf("time set on %d devices of one simulator, 64 workers: ratio to ideal %.2f\n", all.size(), ratio);
    OVRIN_Cleanup();
    simulator.stop();
    return 0;
}
