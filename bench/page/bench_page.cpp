// The batch operation page with 1,000 simulated devices (replies held 20 ms): all ticked, a time-set run with 64
// workers, total time against the ideal and the longest stall of the GUI event loop; then the start-up load of
// 10,000 stored devices.
#include "Database/DatabaseHandler.h"
#include "controller/BatchControl/SchoolTimeTask.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ModalAnswer.h"

#include "PanelOpenBench.h"

#include "Ovrin.h"
#include "Simulator.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

constexpr int DeviceCount = 1000;
constexpr int StoredCount = 10000;
constexpr int ReplyDelayMs = 20;
const char *const User = "admin";
const char *const Password = "Bench-Pass1";

// The longest gap between two turns of the GUI event loop while it runs.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            m_longest = qMax(m_longest, m_clock.restart());
        });
    }
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    // The gap since the last turn counts too: work done just before stop() had no turn after it.
    qint64 stop()
    {
        m_timer.stop();
        return qMax(m_longest, m_clock.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_longest = 0;
};

bool prepareHome(const QString &home)
{
    QDir().mkpath(home + QStringLiteral("/maintain"));
    for (const char *name : {"maintain/DESetup.xml.benchmark", "maintain/CipherKeys.xml"}) {
        if (!QFile::copy(QStringLiteral(CORVEX_DATA_DIR "/") + QLatin1String(name), home + QLatin1Char('/') + QLatin1String(name)))
            return false;
    }
    QFile reflect(home + QStringLiteral("/DevReflectTable.xml"));
    QFile config(home + QStringLiteral("/ConfigTool.xml"));
    return reflect.open(QIODevice::WriteOnly) && reflect.write("<Devices/>") > 0 && config.open(QIODevice::WriteOnly)
        && config.write("<ConfigTool><UpgradeThread>64</UpgradeThread></ConfigTool>") > 0;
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "3000");
    QApplication app(argc, argv);
    if (!prepareHome(home.path())) {
        std::fprintf(stderr, "cannot prepare the program folder\n");
        return 1;
    }
    kalui::SetModalAnswerFunction([](QDialog *dialog) {
        return qobject_cast<kalui::ChaseImageDialog *>(dialog) ? dialog->exec() : 1;
    });

    devsim::Simulator::raiseOpenFileLimit();
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < DeviceCount; ++i) {
        devsim::FleetEntry entry;
        entry.address = "127.3." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
        entry.sdkPort = 0;
        entry.httpPort = 0;
        entry.users = {{User, Password}};
        entry.faults.slowMs = ReplyDelayMs;
        fleet.push_back(entry);
    }
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(fleet);
    std::string error;
    if (!simulator.start(2, error) || !OVRIN_Init()) {
        std::fprintf(stderr, "simulator: %s\n", error.c_str());
        return 1;
    }
    QVector<DeviceInfo> devices;
    for (const auto &device : simulator.devices())
        devices.append(record(QString::fromStdString(device->address()), device->sdkPort()));

    // One task alone, for the ideal.
    QElapsedTimer clock;
    clock.start();
    constexpr int Rounds = 20;
    for (int i = 0; i < Rounds; ++i) {
        SchoolTimeTask task;
        task.setDeviceInfo(devices.at(i));
        task.execute();
    }
    const double singleMs = double(clock.nsecsElapsed()) / 1e6 / Rounds;

    StallWatch watch;
    {
        CorvexWidget page;
        page.onInitModel();
        page.importDevice(devices);
        DeviceListModel *model = page.deviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
            model->setData(model->index(row, DeviceListModel::CheckColumn), Qt::Checked, Qt::CheckStateRole);

        watch.start();
        clock.restart();
        page.schoolTime();
        const double totalMs = double(clock.nsecsElapsed()) / 1e6;
        const qint64 stall = watch.stop();
        int succeeded = 0;
        for (int row = 0; row < model->rowCount(); ++row)
            succeeded += model->index(row, DeviceListModel::DeviceStatusColumn)
                             .data(DeviceListModel::StatusCodeRole)
                             .toInt()
                         == CorvexWidget::StateSucceeded;
        const double idealMs = DeviceCount / 64.0 * singleMs;
        std::printf("time set, %d devices, 64 workers: %.0f ms (ideal %.0f ms, %.2fx), %d succeeded, "
                    "longest GUI stall %lld ms\n",
                    DeviceCount, totalMs, idealMs, totalMs / idealMs, succeeded, static_cast<long long>(stall));
    }

    // 10,000 stored devices, loaded at start-up.
    DatabaseHandler *database = DatabaseHandler::instance();
    database->transaction();
    for (int i = DeviceCount; i < StoredCount; ++i)
        database->insertDevice(record(QStringLiteral("127.4.%1.%2").arg(i / 250).arg(i % 250 + 1), 8000));
    database->commit();
    database->closeDatabase();
    {
        CorvexWidget page;
        watch.start();
        clock.restart();
        page.onInitModel();
        const double loadMs = double(clock.nsecsElapsed()) / 1e6;
        const qint64 stall = watch.stop();
        std::printf("start-up load of %d stored devices: %.0f ms, longest GUI stall %lld ms\n",
                    page.deviceModel()->rowCount(), loadMs, static_cast<long long>(stall));
    }
    OVRIN_Cleanup();
    simulator.stop();
    benchPanelOpen();
    benchRangeAddConfirm();
    return 0;
}
