// Stop in the middle of a reboot of 300 devices, 30 of them slow to answer, clicked in the running window: Stop
// returns at once, the rows of devices whose task never started end "Config Cancelled" at once, and a device whose
// reboot was on its way keeps its row and ends with its own result. Every row ends, each as its device went.
#include "WindowControls.h"
#include "WindowFleet.h"
#include "LoopbackSubnets.h"
#include "TestTime.h"
#include "RowSpy.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/ChaseImageDialog.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

constexpr int kFleetSize = 300;
// Every reply of a slow device is held back this long (well within the device library's time-out).
constexpr int kSlowMs = 600;
const char *const kPassword = "Stop-Pass1";

bool isSlow(int index)
{
    return index % 10 == 9;
}

bool isEnd(int state)
{
    return state == CorvexWidget::StateSucceeded || state == CorvexWidget::StateFailed
        || state == CorvexWidget::StateCancelled;
}

} // namespace

class TestMainwindowStop : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    QStringList m_addresses;
    QStringList m_slow;

    int reboots(const QString &address)
    {
        return SimulatorFixture::withDevice(m_simulator, address.toStdString(),
                                            [](devsim::DeviceState &device) { return device.reboots; });
    }
    int state(const QString &address)
    {
        const int port = m_simulator.device(address.toStdString())->sdkPort();
        return PageFixture::state(model(), page()->findDeviceRow(address, port));
    }
    int countRows(int rowState)
    {
        int count = 0;
        for (const QString &address : qAsConst(m_addresses))
            count += state(address) == rowState;
        return count;
    }
    QStringList unendedRows()
    {
        QStringList unended;
        for (const QString &address : qAsConst(m_addresses)) {
            if (!isEnd(state(address)))
                unended << address;
        }
        return unended;
    }
    // A slow device that has taken its reboot: the answer to it is still on its way.
    QString slowDeviceRebooted()
    {
        for (const QString &address : qAsConst(m_slow)) {
            if (reboots(address) > 0)
                return address;
        }
        return QString();
    }

private slots:
    void initTestCase()
    {
        devsim::Simulator::raiseOpenFileLimit();
        for (int i = 0; i < kFleetSize; ++i) {
            m_addresses << LoopbackSubnet::address(i % 250 + 1, i / 250);
            if (isSlow(i))
                m_slow << m_addresses.back();
        }
        FleetOptions options;
        options.rows = FleetOptions::Rows::Stored;
        // Sixteen at once: once the slow devices hold every worker, the rest of the fleet waits.
        options.upgradeThreads = 16;
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            for (size_t i = 0; i < fleet.size(); ++i) {
                if (isSlow(int(i)))
                    fleet[i].faults.slowMs = kSlowMs;
            }
        };
        QVERIFY2(startFleet(m_addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QCOMPARE(model()->rowCount(), kFleetSize);
    }
    void cleanupTestCase() { stopWindow(); }

    // Stop is clicked as soon as a slow device has taken its reboot, while its answer is on its way; each row's
    // end is then checked against what the device went through.
    void stopInTheMiddleOfAFleetReboot()
    {
        PageFixture::tickAll(model());
        QCoreApplication::processEvents();
        RowSpy errors(page(), &CorvexWidget::signalShowError);
        QString inFlight; // the slow device whose reboot was on its way when Stop was clicked
        QElapsedTimer sinceStop;
        kalui::SetModalAnswerFunction([&](QDialog *dialog) {
            auto *spinner = qobject_cast<kalui::ChaseImageDialog *>(dialog);
            if (!spinner)
                return 1;
            auto *watch = new QTimer(spinner);
            connect(watch, &QTimer::timeout, spinner, [&, spinner, watch] {
                inFlight = slowDeviceRebooted();
                if (inFlight.isEmpty())
                    return;
                watch->stop();
                sinceStop.start();
                QTest::mouseClick(spinner->findChild<QPushButton *>(QStringLiteral("kaluiChaseImageDialog_CancelBtn")),
                                  Qt::LeftButton);
            });
            watch->start(5);
            return dialog->exec();
        });
        QString why;
        const bool clicked = WindowControls::click(WindowControls::route(page()->toolBar(), Reboot), &why);
        const qint64 stopTook = sinceStop.isValid() ? sinceStop.elapsed() : -1;
        const int sessionsAtReturn = SimulatorFixture::openSessions(m_simulator);
        const int inFlightStateAtReturn = inFlight.isEmpty() ? 0 : state(inFlight);
        const int cancelledAtReturn = countRows(CorvexWidget::StateCancelled);
        PageFixture::answerDialogs(1);
        QVERIFY2(clicked, qPrintable(why));
        QVERIFY(!inFlight.isEmpty());
        QVERIFY2(stopTook >= 0 && stopTook < TestTime::bound(1000), qPrintable(QString::number(stopTook)));
        QVERIFY2(sessionsAtReturn > 0, "Stop waited for the calls in flight");
        // The devices whose task never started are cancelled at once; the rebooting one keeps its row.
        QVERIFY(cancelledAtReturn > 0);
        QVERIFY2(!isEnd(inFlightStateAtReturn), qPrintable(QString::number(inFlightStateAtReturn)));

        QTRY_VERIFY_WITH_TIMEOUT(unendedRows().isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(SimulatorFixture::openSessions(m_simulator), 0, 5000);
        int rebooted = 0;
        for (const QString &address : qAsConst(m_addresses)) {
            const int times = reboots(address);
            const int expected = times > 0 ? CorvexWidget::StateSucceeded : CorvexWidget::StateCancelled;
            QVERIFY2(times <= 1 && state(address) == expected,
                     qPrintable(QStringLiteral("%1: row %2, %3 reboots").arg(address).arg(state(address)).arg(times)));
            rebooted += times;
        }
        QCOMPARE(state(inFlight), int(CorvexWidget::StateSucceeded));
        QVERIFY(rebooted > 0 && rebooted < kFleetSize);
        QCOMPARE(errors.count(), 0);
        // Nothing arrives late.
        QTest::qWait(50);
        QVERIFY(unendedRows().isEmpty());
        QCOMPARE(countRows(CorvexWidget::StateCancelled), kFleetSize - rebooted);
    }
};

QTEST_MAIN(TestMainwindowStop)
#include "tst_mainwindow_stop.moc"
