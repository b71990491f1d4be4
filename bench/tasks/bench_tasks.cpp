// Time-set and reboot batches through the batch manager over 1,000 simulated devices whose replies each take
// 20 ms, with 10 and 64 workers: devices per second and measured time against the ideal (devices / workers x one
// device's task time measured alone); then a time set on all 5,000 devices of the one simulator with 64 workers,
// as its ratio of ideal to measured time. First the simulator's cost at fleet size, in a child process under an
// open-file limit of 20,000: the descriptors and memory of 10,000 devices once discovery has asked every one of them
// through the group, then whether each takes a login and the control interface still answers.
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/BatchControl/RebootTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"

#include "kalui/ShareTools.h"

#include "Ovrin.h"
#include "QuarnMessage.h"
#include "QuarnProtocol.h"
#include "Simulator.h"
#include "areas/discovery/DiscoveryArea.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <thread>

using namespace CorvexPlugin;

namespace {

// The batches compared at 10 and 64 workers use the first DeviceCount devices of the FleetCount
// ones, so one simulator serves both sizes.
constexpr int DeviceCount = 1000;
constexpr int FleetCount = 5000;
constexpr int ScaleCount = 10000;
constexpr int ReplyDelayMs = 20;
// Two descriptors per device at ScaleCount devices, less whatever else the process holds open.
constexpr rlim_t ScaleOpenFiles = 20000;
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

// Call it on a started simulator: the fleet asks for port 0, so the port to log in to is read back
// from each device. The list keeps the simulator's order.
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

// Any code other than ItemReboot gives a time-set task.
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
    // The modulo reuses devices when the list is shorter than Rounds; the list must not be empty.
    // Creating and destroying each task falls inside the measured time.
    for (int i = 0; i < Rounds; ++i)
        makeTask(code, devices.at(i % devices.size()))->execute();
    return double(timer.nsecsElapsed()) / 1e6 / Rounds;
}

// Runs one batch to its finish signal, prints its figures and returns ideal over measured time,
// the inverse of the printed ratio: a printed 1.25 returns 0.80. Returns 0 if the pool does not
// start. singleMs must come from the same operation, or the ideal means nothing.
double runBatch(const char *name, int code, int workers, const QVector<DeviceInfo> &devices, double singleMs)
{
    BatchControlManager manager;
    // The pool gets 64 threads in every run; only the run number differs between the 10 and 64
    // worker cases.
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
    // Started before the devices are added, so building the queue counts as batch time.
    timer.start();
    manager.addOperateDevice(devices, code);
    if (!manager.startThreads()) {
        std::printf("%s, %d workers: the pool did not start\n", name, workers);
        return 0;
    }
    loop.exec();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    // For example, 1,000 devices on 64 workers at 60 ms each: 1000 / 64 * 60 / 1000 = 0.94 s.
    const double idealSeconds = double(devices.size()) / workers * singleMs / 1000.0;
    std::printf("%-8s %2d workers: %d devices, %d rows (%d failed) in %.2f s = %.0f devices/s; ideal %.2f s; "
                "measured / ideal %.2f\n",
                name, workers, devices.size(), rows, failed, seconds, devices.size() / seconds, idealSeconds,
                seconds / idealSeconds);
    return idealSeconds / seconds;
}

// The second field of statm is the resident size in pages, hence the multiplication by the page
// size. Returns 0 if the file cannot be read.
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
    // Socket entries are links to names that do not exist as files, and QDir lists such links only
    // with QDir::System. The descriptor used for the listing itself is in every count, so it
    // cancels out in a difference.
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)
        .size();
}

// Port 0 is for binding, where the kernel then picks a free port.
sockaddr_in loopbackAddress(const char *address, uint16_t port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    inet_pton(AF_INET, address, &target.sin_addr);
    return target;
}

// One inquiry to the discovery group, its answers spread over 3 s: the different devices that answered.
int askGroup(uint16_t group, size_t devices)
{
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Thousands of answers arrive within seconds, and a full buffer would drop some.
    // SO_RCVBUFFORCE may exceed the system's cap but needs CAP_NET_ADMIN; without it the socket
    // keeps its default size.
    const int roomy = 32 * 1024 * 1024;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &roomy, sizeof roomy);
    const sockaddr_in local = loopbackAddress("127.0.0.1", 0);
    const sockaddr_in target = loopbackAddress("127.0.0.1", group);
    QuarnWire::Message inquiry;
    inquiry.type = QuarnWire::MessageType::Inquiry;
    inquiry.addU32(QuarnWire::TagSpreadMs, 3000);
    const std::string datagram = inquiry.encode();
    std::set<std::string> senders;
    if (bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) == 0
        && sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&target), sizeof target)
            == ssize_t(datagram.size())) {
        char buffer[65536];
        pollfd wait{fd, POLLIN, 0};
        // Ends as soon as every device has answered, or after 2 s without a datagram; the wait
        // starts anew with each one. A failed bind or send skips the loop and gives 0.
        while (senders.size() < devices && poll(&wait, 1, 2000) > 0) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            // The set drops repeated answers. Address and port stay in network byte order, as the
            // key only has to be unique.
            if (recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length) > 0)
                senders.insert(std::to_string(from.sin_addr.s_addr) + ":" + std::to_string(from.sin_port));
        }
    }
    close(fd);
    return int(senders.size());
}

// Whether the control interface lists the fleet.
bool controlAnswers(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in target = loopbackAddress("127.0.0.1", port);
    const std::string request = "GET /devices HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    // One byte more than recv may fill, so the text stays terminated; the 12 characters compared
    // below fit in the 15 read.
    char head[16] = {};
    pollfd wait{fd, POLLIN, 0};
    // The chain stops at the first step that fails, and the socket is closed either way.
    const bool answered = connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target) == 0
        && send(fd, request.data(), request.size(), MSG_NOSIGNAL) > 0 && poll(&wait, 1, 5000) > 0
        && recv(fd, head, sizeof head - 1, 0) > 0 && std::string(head).rfind("HTTP/1.1 200", 0) == 0;
    close(fd);
    return answered;
}

// One simulator of 10,000 devices under an open-file limit of 20,000: what it adds in descriptors and resident
// memory per device once discovery has asked every device, whether each takes a login, and whether the control
// interface answers after all that.
void simulatorScale()
{
    const std::vector<devsim::FleetEntry> entries = fleet(ScaleCount, 60, 0);
    // Both baselines are taken after the entry list is built and before the simulator exists, so
    // the list is not charged to the devices.
    const int descriptorsBefore = openDescriptors();
    const long bytesBefore = residentBytes();
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", 0);
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
    simulator.addDevices(entries);
    std::string error;
    if (!simulator.start(4, error)) {
        std::printf("simulator scale: %d devices did not start: %s\n", ScaleCount, error.c_str());
        return;
    }
    const int answered = askGroup(devsim::DiscoveryArea::groupPort(simulator), entries.size());
    // Measured after discovery, so whatever the devices opened or allocated to answer is included;
    // the inquiry's own socket is already closed.
    const int descriptors = openDescriptors() - descriptorsBefore;
    const long bytes = residentBytes() - bytesBefore;
    std::atomic<int> next{0}, loggedIn{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 32; ++t) {
        threads.emplace_back([&] {
            // Each next++ claims an index for one thread alone, so every device gets one login
            // attempt. A thread ends when its index reaches ScaleCount.
            for (int i = next++; i < ScaleCount; i = next++) {
                const auto &device = simulator.devices()[size_t(i)];
                const int userId = OVRIN_Login_V30(device->address().c_str(), device->sdkPort(), User, Password,
                                                   nullptr);
                if (userId >= 0) {
                    ++loggedIn;
                    // Sessions are closed at once, so at most 32 are open together.
                    OVRIN_Logout_V30(userId);
                }
            }
        });
    }
    // The threads use this function's locals by reference, and the login count is complete only
    // after the join.
    for (std::thread &thread : threads)
        thread.join();
    const bool control = controlAnswers(simulator.controlPort());
    std::printf("simulator scale: devices=%d open_file_limit=%zu discovery_answers=%d descriptors_per_device=%.2f "
                "kb_per_device=%.1f shared_ports=%s port_failures=%zu logins=%d control=%s\n",
                ScaleCount, simulator.fileBudget().limit, answered, double(descriptors) / ScaleCount,
                bytes / 1024.0 / ScaleCount, simulator.portsShared() ? "yes" : "no", simulator.portFailures().size(),
                loggedIn.load(), control ? "answers" : "silent");
    simulator.stop();
}

// The scale run in a child of its own, whose open-file limit (hard too: the simulator raises the soft one to it)
// stays there.
void simulatorScaleUnderLimit()
{
    // fork() copies unflushed output, which the child would then print a second time.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        // A lowered hard limit cannot be raised again without privilege, so it is set only in the
        // child. If setting it fails, the run goes on under the inherited limit, and the report
        // shows the limit the simulator saw.
        rlimit limit{ScaleOpenFiles, ScaleOpenFiles};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            std::printf("simulator scale: the open-file limit could not be set to %d\n", int(ScaleOpenFiles));
        OVRIN_Init();
        simulatorScale();
        OVRIN_Cleanup();
        std::fflush(stdout);
        // Ends the child without returning to main, where destroying home would delete the folder
        // the parent still uses. _exit() does not flush stdio, hence the fflush before it.
        _exit(0);
    }
    int status = 0;
    // WIFEXITED is false when a signal killed the child; the parent reports that and carries on
    // with the batches.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        std::printf("simulator scale: the child did not finish\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    // Set before the fork, so the child works with the same folder and timeout.
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "5000");
    devsim::Simulator::raiseOpenFileLimit();
    // Runs before OVRIN_Init and before the parent's simulator starts: fork() carries over only
    // the calling thread, so the child must set up its own library and simulator.
    simulatorScaleUnderLimit();
    OVRIN_Init();

    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet(FleetCount, 2, ReplyDelayMs));
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    // Ports that failed to open are only reported; the batches still run over the whole fleet.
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
    // Kept from the time-set pass as the single-device time for the run over all devices below.
    double timeSetMs = 0;
    for (const auto &operation : operations) {
        const double singleMs = singleTaskMs(operation.code, devices);
        if (operation.code == ItemTimeCorrection)
            timeSetMs = singleMs;
        std::printf("%s, one device alone: %.1f ms\n", operation.name, singleMs);
        for (int workers : {10, 64})
            runBatch(operation.name, operation.code, workers, devices, singleMs);
    }
    // The ideal here is 5000 / 64, about 78 task times; a ratio near 1 means the larger fleet
    // costs little beyond the device delays.
    const double ratio = runBatch("time set", ItemTimeCorrection, 64, all, timeSetMs);
    std::printf("time set on %d devices of one simulator, 64 workers: ratio to ideal %.2f\n", all.size(), ratio);
    OVRIN_Cleanup();
    simulator.stop();
    return 0;
}
