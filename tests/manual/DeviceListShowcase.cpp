// The device table with the demo fleet, the error list and a live preview in one window, for looking at by
// eye and for screenshots. Everything runs against the in-process simulator on loopback.

#include "SimulatorFixture.h"

#include "controller/AddIpc/DeviceAddTask.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/PreviewDialog/PreviewResultWidget.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"

#include "kalui/TableView.h"

#include "Ovrin.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

#include <functional>

#include <sys/resource.h>

using namespace CorvexPlugin;

namespace {

// Starts a simulated fleet, adds its devices on worker threads and shows the results in the device
// table, the failures in the error list and one device in the preview. Each fleet entry goes
// through added(), which runs the real add task and returns the device with its error code.
// Widgets are touched only on the GUI thread, once all the adds are done. At the end the preview
// is stopped first, then the library, then the simulator.
void raiseFileLimit()
{
    rlimit limit{};
    // Raises the soft limit to the hard one, which needs no special rights. Sockets count as open
    // files, and the simulator and its clients share this process. If a call fails, the old limit
    // stays.
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// Outcome of one add: the device as the task left it, and the error code, where 0 means success.
struct Added
{
    DeviceInfo device;
    int code = 0;
};

// Runs on a worker thread and must not touch widgets. It logs in as the entry's first user, or
// without a name if the entry has none.
Added added(devsim::Simulator &simulator, const devsim::FleetEntry &entry)
{
    DeviceInfo device;
    device.ip = QString::fromStdString(entry.address);
    // Asked of the running simulator, because main() has set the ports in the fleet entries to 0.
    device.port = simulator.device(entry.address)->sdkPort();
    if (!entry.users.empty()) {
        device.userName = QString::fromStdString(entry.users.front().name);
        device.password = QString::fromStdString(entry.users.front().password);
    }
    DeviceAddTask task;
    task.setDeviceInfo(device);
    task.execute();
    Added result{task.deviceInfo(), task.errorCode()};
    // Online here means only that the add succeeded.
    result.device.online = result.code == 0;
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addOption({"fleet", "Fleet file.", "file",
                       qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + "/tools/devsim/fleets/demo.json"});
    options.addOption({"preview", "Address of the device to preview (default: the first recorder).", "address"});
    options.addOption({"screenshot", "Grab the screen into this file and exit.", "file"});
    options.addOption({"seconds", "Seconds before the screenshot.", "n", "6"});
    options.process(app);

    // Must come before the simulator starts and opens its sockets.
    raiseFileLimit();
    std::vector<devsim::FleetEntry> fleet;
    std::string error;
    if (!devsim::parseFleetFile(options.value("fleet").toStdString(), fleet, error)) {
        qCritical("fleet: %s", error.c_str());
        return 1;
    }
    for (devsim::FleetEntry &entry : fleet) {
        entry.sdkPort = 0;
        entry.httpPort = 0;
    }
    devsim::Simulator simulator;
    if (!SimulatorFixture::start(simulator, fleet, -1, error)) {
        qCritical("simulator: %s", error.c_str());
        return 1;
    }
    // The add tasks and the preview need the library, so it is started before either.
    OVRIN_Init();

    QWidget window;
    window.setWindowTitle(QStringLiteral("Corvex device list"));
    // If the skin cannot be opened, the window is shown without it.
    QFile skin(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexPlugin.qss"));
    if (skin.open(QIODevice::ReadOnly))
        window.setStyleSheet(QString::fromUtf8(skin.readAll()));
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    DeviceListModel model;
    DeviceFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setFilterKeyColumn(0);
    auto *table = new DeviceMultiPageTableView(&window);
    table->SetModel(&proxy);
    table->SetPageSize(100);
    auto *errors = new ErrorMessageWidget(&window);
    errors->setFixedHeight(300);
    left->addWidget(table, 1);
    left->addWidget(errors);
    auto *preview = new PreviewDialog(&window);
    preview->setFixedWidth(660);
    QObject::connect(preview, &PreviewDialog::signalChannelControlResult, errors, &ErrorMessageWidget::onError);
    columns->addLayout(left, 1);
    columns->addWidget(preview);
    window.setLayout(columns);
    window.resize(1920, 1060);
    window.show();

    // Add the fleet on worker threads, as the importer would, and fill the table on the GUI thread.
    const std::function<Added(const devsim::FleetEntry &)> add = [&simulator](const devsim::FleetEntry &entry) {
        return added(simulator, entry);
    };
    // Blocks until every device has been tried. The results keep the order of the input, so
    // results.at(i) belongs to fleet.at(i) below.
    const QVector<Added> results = QtConcurrent::blockingMapped<QVector<Added>>(
        QVector<devsim::FleetEntry>(fleet.begin(), fleet.end()), add);
    QString previewAddress = options.value("preview");
    for (int i = 0; i < results.size(); ++i) {
        const DeviceInfo &device = results.at(i).device;
        model.addDevice(device);
        // A device that failed is still listed in the table, and its code goes to the error list
        // as well.
        if (results.at(i).code != 0)
            errors->onError(device.ip, device.port, 3, -1, -1, results.at(i).code);
        // Without --preview the first device that is online and has more than one analogue channel
        // is taken. An entry with 1 channel is passed over, one with 4 is chosen.
        if (previewAddress.isEmpty() && device.online && fleet.at(static_cast<size_t>(i)).analogChannels > 1)
            previewAddress = device.ip;
    }
    table->UpdatePage();
    table->GetTableView()->resizeColumnsToContents();
    table->GetTableView()->setColumnWidth(DeviceListModel::OperationColumn, 130);
    table->GetTableView()->setColumnWidth(DeviceListModel::ChannelColumn, 70);
    for (const Added &result : results) {
        // If no device has this address, the preview stays without one.
        if (result.device.ip == previewAddress)
            preview->setDeviceInfo(result.device);
    }

    if (options.isSet("screenshot")) {
        const QString file = options.value("screenshot");
        // The default of 6 gives 6000 ms. Text that is not a number counts as 0, so the grab then
        // comes as soon as the event loop runs.
        QTimer::singleShot(options.value("seconds").toInt() * 1000, &app, [&app, &window, file]() {
            // The screen as X shows it; without a real screen (offscreen) the window as it paints itself.
            QScreen *screen = QGuiApplication::primaryScreen();
            QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
            if (shot.isNull())
                shot = window.grab();
            // The exit code tells a calling script whether the picture was saved: 0 if so, 1 if
            // not.
            app.exit(shot.save(file) ? 0 : 1);
        });
    }
    const int result = app.exec();
    // The preview still uses the library and a simulated device, so it has to end before both are
    // taken down.
    preview->resultWidget()->stopPreview();
    OVRIN_Cleanup();
    simulator.stop();
    return result;
}
