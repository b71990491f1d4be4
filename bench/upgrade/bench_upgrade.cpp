// Upgrades 200 simulated devices from one firmware file with 10 and with 64 at once and prints devices per minute
// and the run time over the ideal one (every device's own write and reboot time, run side by side without
// waiting); then sends one 32 MiB image through the TFTP server on loopback and prints its throughput.

#include "Rolvane/FileUpgradeMode.h"
#include "Rolvane/UpgradeManager.h"

#include <Ovrix.h>

#include "LoopbackUdp.h"
#include "Simulator.h"
#include "areas/upgrade/FirmwareImage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

const int cDevices = 200;
const int cImageKiB = 512;
const int cFlashKBps = 2048; // 250 ms of writing
const int cRebootMs = 1000;

// Runs one upgrade of the whole fleet and waits until every device has reported an outcome. Failed
// devices count as reported, so the result is false only when the time limit is hit; seconds is
// set in both cases.
bool runUpgrade(devsim::Simulator &simulator, const QString &image, int atOnce, double &seconds)
{
    // Declared before the manager, which receives its address, so that it outlives the manager.
    Rolvane::FileUpgradeMode mode;
    QVector<Rolvane::FileUpgradeMode::FileUpgradeInfo> devices;
    for (const auto &device : simulator.devices()) {
        Rolvane::FileUpgradeMode::FileUpgradeInfo info;
        info.ip = QString::fromStdString(device->address());
        info.port = device->sdkPort();
        info.userName = "admin";
        info.password = "Bench-Pass1";
        info.filePath = image;
        info.rowIndex = devices.size();
        devices.append(info);
    }
    mode.setDeviceInfo(devices);
    Rolvane::UpgradeManager manager;
    manager.init(64);
    manager.setExecUpgradeNumber(atOnce);
    int succeeded = 0;
    int failed = 0;
    // Both handlers ignore their arguments: each signal counts as one finished device, and the
    // loop below compares the sum with the fleet size.
    QObject::connect(&manager, &Rolvane::UpgradeManager::signalTaskState,
                     [&](int, QString, int, bool) { ++succeeded; });
    QObject::connect(&manager, &Rolvane::UpgradeManager::signalUpgradeResult,
                     [&](int, QString, int, int, int) { ++failed; });
    manager.addUpgradeMode(&mode);
    QElapsedTimer timer;
    timer.start();
    manager.start();
    // Events are handled in slices so that the limit of 600000 ms, ten minutes, is looked at
    // between them.
    while (succeeded + failed < cDevices && timer.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    seconds = timer.elapsed() / 1000.0;
    if (failed)
        std::printf("  %d devices failed\n", failed);
    return succeeded + failed == cDevices;
}

// Fetches one file with curl at three block sizes, each from a server of its own. The library must
// be initialised before the call, which main does. Without curl the part is skipped and the
// program still ends with 0.
void tftpThroughput(const QTemporaryDir &dir)
{
    const QString curl = QStandardPaths::findExecutable("curl");
    if (curl.isEmpty()) {
        std::printf("TFTP: curl not found, skipped\n");
        return;
    }
    const QString path = dir.filePath("big.bin");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(32 * 1024 * 1024, '\x5a'));
    file.close();
    // With 512 bytes the image takes 65536 full blocks, more than a 16-bit block number can count
    // without wrapping; with 8192 bytes it takes 4096.
    for (int block : {512, 1428, 8192}) {
        const quint16 port = freeUdpPort();
        const int handle = OVRIX_StartTFTPServer("127.0.0.1", port, QFile::encodeName(path).constData());
        QElapsedTimer timer;
        // Started before curl is launched, so the printed time includes the start of the process
        // as well as the transfer.
        timer.start();
        QProcess process;
        process.start(curl,
                      {"-sS", "--tftp-blksize", QString::number(block), QString("tftp://127.0.0.1:%1/image").arg(port),
                       "-o", dir.filePath("got.bin")});
        process.waitForFinished(300000);
        const double seconds = timer.elapsed() / 1000.0;
        int progress = 0;
        int state = 0;
        // Read before the stop, while the handle still stands for a running server.
        OVRIX_GetSendFileProgress(handle, &progress, &state);
        OVRIX_StopTFTPServer(handle);
        std::printf("TFTP 32 MiB, block %5d: %6.2f s, %7.1f MiB/s (state %d, %d %%)\n", block, seconds, 32.0 / seconds,
                    state, progress);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set before the first UpgradeManager is made, so the values are in place whenever the engine
    // reads them.
    qputenv("CORVEX_ROLVANE_POLL_MS", "100");
    qputenv("CORVEX_ROLVANE_RETRY_MS", "200");
    qputenv("CORVEX_ROLVANE_REBOOT_WAIT_MS", "20000");
    devsim::Simulator::raiseOpenFileLimit();
    QTemporaryDir dir;
    const std::string code = "BENCH-CODE";
    // The same code goes into the image and into every device's entry below, so the two match. The
    // size is 512 * 1024 = 524288 bytes.
    const std::string bytes = devsim::FirmwareImage::build(code, 0x05050001, 0, cImageKiB * 1024);
    const QString image = dir.filePath("bench.dav");
    QFile out(image);
    out.open(QIODevice::WriteOnly);
    // The length is passed along because the image is binary and may hold zero bytes.
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    out.close();

    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < cDevices; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127.0.70." + std::to_string(i + 1);
        // runUpgrade does not use this entry for the port but asks each running device for its
        // sdkPort().
        entry.sdkPort = 0;
        entry.httpPort = 0;
        // Must equal the name and password that runUpgrade puts into each device's upgrade info.
        entry.users = {{"admin", "Bench-Pass1"}};
        entry.firmwareCode = code;
        entry.faults.areaFaults["flashKBps"] = cFlashKBps;
        entry.faults.areaFaults["rebootMs"] = cRebootMs;
        fleet.push_back(entry);
    }
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet);
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    // Each device: its write, its time away, and the engine's first login try after the reboot.
    const double perDevice = cImageKiB / double(cFlashKBps) + cRebootMs / 1000.0;
    std::printf("%d devices, %d KiB image, %.2f s of writing and rebooting each\n", cDevices, cImageKiB, perDevice);
    for (int atOnce : {10, 64}) {
        // Puts the fleet back first, so the second run does not begin with devices the first one
        // has already upgraded.
        for (const auto &device : simulator.devices())
            simulator.resetDevice(*device);
        double seconds = 0;
        if (!runUpgrade(simulator, image, atOnce, seconds)) {
            std::printf("%2d at once: did not finish\n", atOnce);
            continue;
        }
        // Devices go in full rounds: 200 with 10 at once take 20 rounds of 1.25 s, 25 s in all;
        // with 64 at once 4 rounds, 5 s. The cast matters, since whole-number division would turn
        // 200 / 64 into 3 before ceil sees it.
        const double ideal = std::ceil(double(cDevices) / atOnce) * perDevice;
        std::printf("%2d at once: %6.1f s, %6.0f devices/min, time / ideal %.2f\n", atOnce, seconds,
                    cDevices * 60.0 / seconds, seconds / ideal);
    }
    // The fleet is stopped before the throughput is measured, so the two do not compete for the
    // processor.
    simulator.stop();
    OVRIX_Init();
    tftpThroughput(dir);
    OVRIX_Fini();
    return 0;
}
