// 10,000 devices loaded into the device table through the filter proxy into the paged view (and, with
// DEVICELIST_BENCH_PLAIN_VIEW set, also into an unpaged table view): load time, one search keystroke, one model-filter
// change, and resident memory. Runs offscreen unless QT_QPA_PLATFORM says otherwise.

#include "Common/Device/DeviceInfo.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/Common/DeviceList/DeviceListView.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

// The row updates in main reach index 199 * 37 = 7363, so this must stay above that.
constexpr int kDevices = 10000;

// Gives -1 when the status file cannot be opened or has no resident size line.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Builds the same devices on every run, with nothing random, so that the row counts printed by two
// runs can be compared.
QVector<DeviceInfo> fleet()
{
    static const char *const models[] = {"CVX-C2140-N", "CVX-P4425-TW", "CVX-N7616-S2", "CVX-D7208-Q1", "CVX-K1804-RC"};
    // Runs parallel to the models above: both are indexed by i % 5, so only the fifth model gets
    // class 102.
    static const int classes[] = {0, 0, 0, 0, 102};
    QVector<DeviceInfo> devices;
    devices.reserve(kDevices);
    for (int i = 0; i < kDevices; ++i) {
        DeviceInfo device;
        device.id = i + 1;
        device.ip = QStringLiteral("127.0.%1.%2").arg(i / 250 + 1).arg(i % 250 + 1);
        device.userName = QStringLiteral("admin");
        device.password = QStringLiteral("secret");
        device.deviceName = QLatin1String(models[i % 5]);
        device.deviceClass = classes[i % 5];
        // The last number is padded to two digits: device 30 gets "V5.2.0 build 240103", from 30 %
        // 7 = 2 and 30 % 28 + 1 = 3.
        device.software = QStringLiteral("V5.%1.0 build 2401%2").arg(i % 7).arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        device.serialNo = QStringLiteral("SER%1").arg(i, 9, 10, QLatin1Char('0'));
        device.upgradeState = i % 6;
        devices << device;
    }
    return devices;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to happen before the QApplication is made, since its constructor picks the platform
    // plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long before = residentKiB();
    const QVector<DeviceInfo> devices = fleet();

    DeviceListModel model;
    DeviceFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(0);
    DeviceMultiPageTableView paged;
    paged.resize(1400, 800);
    paged.SetModel(&proxy);
    paged.show();
    // A second, unpaged view: what a table without pages would cost.
    DeviceListView plain;
    plain.resize(1400, 800);
    if (qEnvironmentVariableIsSet("DEVICELIST_BENCH_PLAIN_VIEW")) {
        // Both views share one proxy, so with the variable set each timed step below also pays for
        // this view's reaction.
        plain.setModel(&proxy);
        plain.show();
    }
    // Works off the events of showing the windows now, so that they do not count towards the load
    // time.
    QCoreApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    model.reloadDevices(devices);
    paged.UpdatePage();
    QCoreApplication::processEvents();
    const double load = elapsedMs(timer);

    // One search keystroke, typed several times over (back and forth) for a steadier figure.
    const int repeats = qEnvironmentVariableIntValue("DEVICELIST_BENCH_REPEATS") > 0
        ? qEnvironmentVariableIntValue("DEVICELIST_BENCH_REPEATS")
        : 5;
    double keystroke = 0;
    for (int i = 0; i < repeats; ++i) {
        // Untimed step back to the longer text, so that every timed round makes the same change:
        // the last dot goes. The longer text begins 250 of the addresses, the shorter one 2,750
        // (third numbers 1 and 10 to 19).
        proxy.setSearchText(QStringLiteral("127.0.1."));
        paged.UpdatePage();
        QCoreApplication::processEvents();
        timer.restart();
        proxy.setSearchText(QStringLiteral("127.0.1"));
        paged.UpdatePage();
        QCoreApplication::processEvents();
        // Each round adds its share, so the sum is already the mean.
        keystroke += elapsedMs(timer) / repeats;
    }
    const int searchRows = proxy.rowCount();

    timer.restart();
    // The search text of the last round is still set here. Of the 2,750 addresses it begins, 1,100
    // belong to these two models, 100 in each block of 250.
    proxy.setDeviceModelFilter({QStringLiteral("CVX-N7616-S2"), QStringLiteral("CVX-K1804-RC")});
    paged.UpdatePage();
    QCoreApplication::processEvents();
    const double filterChange = elapsedMs(timer);
    const int filterRows = proxy.rowCount();

    timer.restart();
    for (int i = 0; i < 200; ++i) {
        DeviceInfo online = devices.at(i * 37);
        online.online = true;
        // The device's place in the loaded list, not its row in the filtered proxy. The step of 37
        // spreads the 200 updates over distinct rows.
        online.rowIndex = i * 37;
        model.updateDevice(online);
    }
    QCoreApplication::processEvents();
    const double updates = elapsedMs(timer);

    // Read while the model, the proxy, the views and the device list are all alive; the first
    // reading came before any of them existed, so the difference covers them together.
    const long after = residentKiB();
    std::printf("devices                      %d\n", model.rowCount());
    std::printf("load (model, proxy, views)   %.1f ms\n", load);
    std::printf("search keystroke (mean)      %.1f ms (%d rows pass)\n", keystroke, searchRows);
    std::printf("model filter change          %.1f ms (%d rows pass)\n", filterChange, filterRows);
    std::printf("200 row updates by number    %.1f ms\n", updates);
    std::printf("resident memory              %.1f MB (%.1f MB before loading)\n", after / 1024.0, before / 1024.0);
    return 0;
}
