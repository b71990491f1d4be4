/*
 * Drives the real main window through its own commands and measures how long the GUI event loop
 * goes without a turn. One case imports a simulated fleet, ticks every row and lets a 1 ms ticker
 * record the gaps until the panel's animation ends; the other fills the address-range page, clicks
 * confirm and times the first zero-delay timer that gets through. The modal answer function is
 * shared state: the first case installs one, while the second sets none and runs under whatever is
 * already in place.
 */
#include "PanelOpenBench.h"
#include "PageBench.h"

#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ModalAnswer.h"
#include "kalui/PushButton.h"

#include "Simulator.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QPropertyAnimation>
#include <QTimer>

#include <cstdio>

using namespace CorvexPlugin;

namespace {

constexpr int PanelDevices = 1000;
const char *const PanelUser = "admin";
const char *const PanelPassword = "Bench-Pass1";

} // namespace

void benchPanelOpen()
{
    // Spinner dialogs really run, since their exec() keeps the event loop turning during the work;
    // other dialogs are answered with 1 (QDialog::Accepted), so nothing waits for a user.
    kalui::SetModalAnswerFunction(
        [](QDialog *dialog) { return qobject_cast<kalui::ChaseImageDialog *>(dialog) ? dialog->exec() : 1; });
    devsim::Simulator simulator;
    simulator.setControlEndpoint("127.0.0.1", -1);
    simulator.addDevices(PageBenchSupport::loopbackFleet(6, PanelDevices, PanelUser, PanelPassword));
    std::string error;
    if (!simulator.start(2, error)) {
        std::printf("panel open: not run (simulator: %s)\n", error.c_str());
        return;
    }
    // Records left by an earlier case would add rows that are not part of this fleet.
    DatabaseHandler::instance()->deleteAllDevices();
    QVector<DeviceInfo> devices;
    for (const auto &device : simulator.devices()) {
        DeviceInfo record;
        record.ip = QString::fromStdString(device->address());
        record.port = device->sdkPort();
        record.userName = QString::fromLatin1(PanelUser);
        record.password = QString::fromLatin1(PanelPassword);
        record.offlineAdd = true;
        devices.append(record);
    }
    {
        // The enclosing block destroys the window before the stored devices are deleted and the
        // simulator stops.
        MainWindow window;
        window.resize(1200, 800);
        window.show();
        CorvexWidget *page = window.corvexWidget();
        page->importDevice(devices);
        DeviceListModel *model = page->deviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
            model->setData(model->index(row, DeviceListModel::CheckColumn), Qt::Checked, Qt::CheckStateRole);

        // The gap between two turns of the event loop, over the command and until the panel stands.
        QElapsedTimer turn;
        qint64 longest = 0;
        qint64 longestEnd = 0;
        QElapsedTimer clock;
        QTimer ticker;
        ticker.setInterval(1);
        // restart() returns the gap and begins the next one: ticks after 1, 40 and 3 ms leave
        // longest at 40 and longestEnd at about 41.
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 gap = turn.restart();
            if (gap > longest) {
                longest = gap;
                longestEnd = clock.elapsed();
            }
        });
        clock.start();
        turn.start();
        ticker.start();
        window.onOperateBtnClickedShowDlg(CgiConfig);
        // The command can return while the panel still slides; the running ticker supplies events,
        // so WaitForMoreEvents does not block for long.
        while (window.panelAnimation()->state() == QAbstractAnimation::Running)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        // Work done after the last tick had no tick to record it.
        longest = qMax(longest, turn.elapsed());
        ticker.stop();
        std::printf("panel open: devices=%d longest_stall_ms=%lld (ending at %lld ms) s=%.2f rows=%d\n", PanelDevices,
                    static_cast<long long>(longest), static_cast<long long>(longestEnd), clock.elapsed() / 1000.0,
                    model->rowCount());
    }
    DatabaseHandler::instance()->deleteAllDevices();
    simulator.stop();
}

void benchRangeAddConfirm()
{
    MainWindow window;
    window.resize(1200, 800);
    window.show();
    window.onOperateBtnClickedShowDlg(AddDevice);
    auto *panel = window.findChild<AddDeviceDialog *>();
    auto *segment = panel ? panel->findChild<QRadioButton *>(QStringLiteral("radioIPSegment")) : nullptr;
    // Covers a missing panel as well as a missing radio button.
    if (!segment) {
        std::printf("range add confirm: not run (no address-range page)\n");
        return;
    }
    segment->click();
    const struct
    {
        const char *name;
        const char *text;
    } fields[] = {{"editStartIP", "127.40.0.1"},
                  {"editEndIP", "127.40.255.254"},
                  {"editPort", "8000"},
                  {"editUserName", PanelUser},
                  {"editPassword", PanelPassword}};
    for (const auto &field : fields) {
        for (QLineEdit *edit : panel->findChildren<QLineEdit *>(QLatin1String(field.name)))
            edit->setText(QLatin1String(field.text));
    }
    // The first turn of the event loop after the click ends the add: its time is what the click held the window.
    QElapsedTimer clock;
    // Stays -1 in the report if the event loop never turned during the click.
    qint64 firstTurn = -1;
    // Queued before the click, so it fires in the first event loop the click enters, the spinner's
    // own included.
    QTimer::singleShot(0, [&] {
        firstTurn = clock.elapsed();
        if (auto *spinner = qobject_cast<kalui::ChaseImageDialog *>(QApplication::activeModalWidget()))
            emit spinner->SignalCancel();
    });
    clock.start();
    panel->confirmButton()->click();
    std::printf("range add confirm: addresses=65534 first_turn_ms=%lld whole_ms=%lld\n",
                static_cast<long long>(firstTurn), static_cast<long long>(clock.elapsed()));
}
