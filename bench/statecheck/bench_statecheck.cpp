// State check of simulated devices through the inspection panel's engine with its default pool (one worker per
// device, one start every 100 ms): devices per second and time over the ideal, where the ideal is the pacing
// between starts plus one device's check. Then the network check of 256 loopback addresses: echoes per second once
// all are testing, against fping at the same cadence when it is installed. Options: --devices N (default 1000),
// --ping-seconds S (default 5), --show S (show the panel with the results for S seconds, the tiles first and then the
// channel details, for a look at it on a display).
#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/DeviceStateManage.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"

#include "Simulator.h"

#include <Ping.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <signal.h>

#include <cstdio>
#include <vector>

using namespace CorvexPlugin;

namespace {

const char kPassword[] = "Bench-Pass1";

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const int at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : fallback;
}

QVector<DeviceInfo> startFleet(devsim::Simulator &simulator, int count)
{
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < count; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127." + std::to_string(41 + i / 62500) + "." + std::to_string(i / 250 % 250) + "."
            + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.kind = i % 10 == 0 ? "dvr" : "camera";
        entry.analogChannels = i % 10 == 0 ? 8 : 1;
        entry.users = {{"admin", kPassword}};
        entry.serial = "BENCH" + std::to_string(i);
        fleet.push_back(entry);
    }
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet);
    std::string error;
    if (!simulator.start(4, error)) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return {};
    }
    QVector<DeviceInfo> devices;
    for (int i = 0; i < count; ++i) {
        DeviceInfo device;
        device.id = i;
        device.ip = QString::fromStdString(fleet[i].address);
        device.port = simulator.device(fleet[i].address)->sdkPort();
        device.userName = QStringLiteral("admin");
        device.password = QString::fromLatin1(kPassword);
        devices << device;
    }
    return devices;
}

// One device alone: the time a check takes without any pacing.
qint64 oneDeviceMs(const DeviceInfo &device)
{
    DeviceStateManage engine;
    engine.init(1);
    QEventLoop loop;
    QObject::connect(&engine, &DeviceStateManage::signalFinish, &loop, &QEventLoop::quit);
    engine.addDeviceInformation({device}, StateCheck);
    QElapsedTimer timer;
    timer.start();
    engine.start();
    loop.exec();
    return timer.elapsed();
}

void benchStateCheck(const QVector<DeviceInfo> &devices, int showSeconds)
{
    const qint64 single = oneDeviceMs(devices.first());
    DeviceCheckWidget panel;
    panel.resize(900, 760);
    panel.setDeviceInfo(devices);
    int answered = 0;
    QObject::connect(panel.stateManage(), &DeviceStateManage::signalCheckStateSuccess,
                     [&answered](const DeviceInfo &, const OVRIN_WORKSTATE_V40 &) { ++answered; });
    QEventLoop loop;
    QObject::connect(panel.stateManage(), &DeviceStateManage::signalFinish, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QElapsedTimer timer;
    timer.start();
    panel.onCheckButtonClicked();
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    const double ideal = ((devices.size() - 1) * 100 + single) / 1000.0;
    std::printf("state check: %d devices, %d answered, %.1f s, %.1f devices/s, ideal %.1f s, time/ideal %.2f\n",
                devices.size(), answered, seconds, devices.size() / seconds, ideal, seconds / ideal);
    if (showSeconds > 0) {
        // The result tiles for the first half, the channel page of the details for the second.
        panel.show();
        QTimer::singleShot(showSeconds * 500, &panel, [&panel] { panel.onShowStateCheckDetails(ChannelState); });
        QTimer::singleShot(showSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

QStringList pingAddresses(int count)
{
    QStringList addresses;
    for (int i = 0; i < count; ++i)
        addresses << QStringLiteral("127.0.%1.%2").arg(50 + i / 250).arg(i % 250 + 1);
    return addresses;
}

// fping over the same addresses at the same cadence (one echo a second to each), in its steady state: the echoes of
// its one-second interval reports after the first; a negative figure when fping is not installed.
double fpingRate(const QStringList &addresses, int rounds)
{
    QProcess fping;
    fping.setProcessChannelMode(QProcess::MergedChannels);
    fping.start(QStringLiteral("fping"), QStringList{"-l", "-Q", "1", "-p", "1000", "-i", "1"} + addresses);
    if (!fping.waitForStarted(5000))
        return -1;
    fping.waitForFinished((rounds + 2) * 1000 + 500);
    ::kill(static_cast<pid_t>(fping.processId()), SIGINT);
    fping.waitForFinished(5000);
    QVector<long> intervals;
    const QRegularExpression counts(QStringLiteral("xmt/rcv/%loss = (\\d+)/"));
    for (const QString &line : QString::fromLocal8Bit(fping.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            intervals.append(0);
        const QRegularExpressionMatch match = counts.match(line);
        if (match.hasMatch() && !intervals.isEmpty())
            intervals.last() += match.captured(1).toLong();
    }
    if (intervals.size() < rounds + 1)
        return -1;
    long sent = 0;
    for (int i = 1; i <= rounds; ++i)
        sent += intervals.at(i);
    return double(sent) / rounds;
}

// The network check of the inspection engine on 256 loopback addresses: once the paced start has every address
// testing, the echoes of `rounds` seconds, against fping at the same cadence.
void benchPing(int rounds)
{
    ICMP::Ping probe;
    if (!probe.isReady()) {
        std::printf("ping: not run (%s)\n", qPrintable(probe.errorString()));
        return;
    }
    const int count = 256;
    const QStringList addresses = pingAddresses(count);
    QVector<DeviceInfo> devices;
    for (int i = 0; i < count; ++i) {
        DeviceInfo device;
        device.id = i;
        device.ip = addresses.at(i);
        devices << device;
    }
    DeviceStateManage engine;
    engine.init(count);
    QHash<QString, int> sent;
    int lost = 0;
    QObject::connect(&engine, &DeviceStateManage::signalSendPingResult,
                     [&sent, &lost](const QString &address, int lostSoFar, int total) {
                         sent[address] = total;
                         lost = qMax(lost, lostSoFar);
                     });
    const auto echoes = [&sent] {
        long total = 0;
        for (int value : qAsConst(sent))
            total += value;
        return total;
    };
    const int threadsBefore =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::Dirs).size();
    engine.addDeviceInformation(devices, NetworkCheck);
    engine.setPingParameters(60, 56);
    engine.start();
    QEventLoop loop;
    // Every address is testing after the paced start (100 ms apart) and one more second.
    QTimer::singleShot(count * 100 + 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const int threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::Dirs).size()
        - threadsBefore;
    const long before = echoes();
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(rounds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    const long measured = echoes() - before;
    engine.stop();
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &DeviceStateManage::signalFinish, &loop, &QEventLoop::quit);
    loop.exec();
    const double rate = measured / seconds;
    const double fping = fpingRate(addresses, rounds);
    std::printf("network check: %d loopback addresses, one echo a second each, %d threads added: %ld echoes in "
                "%.1f s = %.0f/s, %d lost at most per address; ",
                count, threads, measured, seconds, rate, lost);
    if (fping < 0)
        std::printf("fping not installed\n");
    else
        std::printf("fping at the same cadence %.0f/s; ratio %.2f\n", fping, rate / fping);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int count = option(arguments, QStringLiteral("--devices"), 1000);
    devsim::Simulator simulator;
    const QVector<DeviceInfo> devices = startFleet(simulator, count);
    if (devices.isEmpty())
        return 1;
    benchStateCheck(devices, option(arguments, QStringLiteral("--show"), 0));
    benchPing(option(arguments, QStringLiteral("--ping-seconds"), 5));
    simulator.stop();
    return 0;
}
