// State check of simulated devices through the inspection panel's engine with its default pool (one worker per
// device, one start every 100 ms): devices per second and time over the ideal, where the ideal is the pacing
// between starts plus one device's check. Then ICMP echo of 256 loopback addresses at once: echoes per second
// and losses. Options: --devices N (default 1000), --ping-seconds S (default 5), --show S (show the panel with the
// results for S seconds, the tiles first and then the channel details, for a look at it on a display).
#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/DeviceStateManage.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"

#include "Simulator.h"

#include <Ping.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <thread>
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

void benchPing(int seconds)
{
    ICMP::Ping probe;
    if (!probe.isReady()) {
        std::printf("ping: not run (%s)\n", qPrintable(probe.errorString()));
        return;
    }
    const int count = 256;
    std::vector<ICMP::Ping *> pingers(count, nullptr);
    std::vector<int> lost(count), total(count);
    std::vector<std::thread> threads;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        pingers[i] = new ICMP::Ping;
        pingers[i]->setTestPeriod(1440);
        pingers[i]->setPacketSize(56);
        threads.emplace_back([i, &pingers, &lost, &total] {
            QByteArray host = QByteArray("127.0.50.") + QByteArray::number(i % 250 + 1);
            if (i >= 250)
                host = QByteArray("127.0.51.") + QByteArray::number(i - 249);
            pingers[i]->start(host.data());
            lost[i] = pingers[i]->lostCount();
            total[i] = pingers[i]->totalCount();
        });
    }
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    for (ICMP::Ping *pinger : pingers)
        pinger->stop();
    for (std::thread &thread : threads)
        thread.join();
    const double elapsed = timer.elapsed() / 1000.0;
    long sent = 0, missing = 0;
    for (int i = 0; i < count; ++i) {
        sent += total[i];
        missing += lost[i];
        delete pingers[i];
    }
    std::printf("ping: %d loopback addresses at once, %.1f s, %ld echoes (%.0f/s), %ld lost\n", count, elapsed, sent,
                sent / elapsed, missing);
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
