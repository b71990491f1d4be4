// The main window with its real page and panels: the platform start-up and clean-up order, the side panels
// sliding over the cover with the busy flag, a refused request while busy, resizing, the command table and the
// one-key progress.
#include "PageFixture.h"
#include "WindowFixture.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/FastConfigProgress.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "Ovrin.h"
#include "kalui/CoverWidget.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

// Drives a real main window by calling its handlers directly and checks what is then visible, busy
// or counted. Each test, and each row of a table test, gets a fresh window from init() and gives
// it up in cleanup(), while the home folder and the automatic dialog answers are set once for the
// run. The side panels share one animation, so openPanel(), settled() and closePanel() read its
// target and state. A test that checks a panel's final place therefore waits for the animation to
// stop first. The one-key progress is tested twice, alone with made-up events and then through the
// window.
Q_DECLARE_METATYPE(FastConfigProgress::Step)

class TestMainwindowWindow : public QObject
{
    Q_OBJECT

private:
    // Declared before m_window and so destroyed after it, since members go in reverse order.
    TestProgramFolder m_home;
    // Class names of the dialogs that were answered automatically. It is handed over by pointer
    // once in initTestCase() and keeps filling during the later tests.
    QStringList m_asked;
    std::unique_ptr<MainWindow> m_window;

    // The open side panel: the panel animation's target when it is shown.
    QWidget *openPanel() const
    {
        // A target alone does not mean an open panel, so visibility decides. The cast gives null
        // when there is no target or it is not a widget.
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    // Also true in a new window, because an animation that has never run is stopped as well.
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    // Cancel only starts the slide-out, so the helper keeps the event loop running until the
    // animation stops. If that times out, the macro returns from this helper alone and the calling
    // test goes on, already marked as failed.
    void closePanel()
    {
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled());
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the tests, as none of them can work without the
        // prepared home folder.
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(0, &m_asked);
    }
    void init()
    {
        // Cleared before the window is built, so a dialog raised during start-up would be listed
        // too.
        m_asked.clear();
        QVERIFY(WindowFixture::show(m_window, QSize(1200, 800)));
    }
    void cleanup() { WindowFixture::close(m_window); }

    void platformStartsBeforeThePagesAndIsCleanedUpAfterTheirWork()
    {
        // Closes the window that init() opened, so that the trace holds the steps of one window
        // only.
        m_window.reset();
        QStringList steps;
        // Set on the class rather than on a window, because the steps of interest happen inside
        // the constructor.
        MainWindow::setStepTrace([&steps](const char *step) { steps << QString::fromLatin1(step); });
        m_window = std::make_unique<MainWindow>();
        // Comparing the whole list checks order and number together: a missing, extra or repeated
        // step fails. SORVIK_Init is expected twice, with SORVIK_Cleanup just before the second
        // one.
        QCOMPARE(steps,
                 (QStringList{"TULM_Init", "OVRIN_Init", "OVRIN_SetLogToFile", "SORVIK_Init", "SORVIK_SetLanguageType",
                              "initUi", "initConnection", "SORVIK_Cleanup", "SORVIK_Init", "OVRIX_Init"}));
        // Drops the start-up steps so that the next comparison sees only those of the destructor.
        steps.clear();
        m_window.reset();
        MainWindow::setStepTrace({});
        // Work on devices must end before the library is cleaned up, or a call still running would
        // lose the library under it.
        QCOMPARE(steps, (QStringList{"device work stopped", "OVRIN_Cleanup"}));

        // A call that comes after the clean-up is refused, not run.
        OVRIN_DEVICEINFO_V30 info{};
        QCOMPARE(OVRIN_Login_V30("127.0.0.1", 8000, "admin", "x", &info), -1);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_INITIALISED));
        // The two calls report failure differently: the login returns -1, the reboot returns 0.
        // The last error is read straight after each call, before another one can replace it.
        QCOMPARE(OVRIN_RebootDVR(0), 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_INITIALISED));
        QVERIFY(OVRIN_Init());
        // This login fails as well, but no longer with the "not initialised" error, which shows
        // that the refusal ended with the new OVRIN_Init().
        QVERIFY(OVRIN_Login_V30("127.0.0.1", 1, "admin", "x", &info) < 0);
        QVERIFY(OVRIN_GetLastError() != int(OVRIN_ERROR_NOT_INITIALISED));
    }

    void busyFlagAndCoverFollowThePanel()
    {
        QVERIFY(!m_window->isBusy());
        QVERIFY(m_window->cover()->isHidden());

        // The checks that follow run without waiting: the busy flag and the cover must be on as
        // soon as the command returns, not when the panel has arrived.
        m_window->onOperateBtnClickedShowDlg(AddDevice);
        auto *panel = m_window->findChild<AddDeviceDialog *>();
        QCOMPARE(openPanel(), panel);
        QVERIFY(m_window->isBusy());
        QVERIFY(m_window->cover()->isVisible());
        QCOMPARE(m_window->cover()->size(), m_window->size());
        QCOMPARE(panel->height(), m_window->height());

        QTRY_VERIFY(settled());
        // At rest the panel's right edge meets the window's: a panel 400 wide in a window of 1200
        // would stand at x = 800.
        QCOMPARE(panel->pos(), QPoint(m_window->width() - panel->width(), 0));
        QVERIFY(m_window->isBusy());

        m_window->onCancelButtonClicked();
        // Cancel does not free the window at once. The flag, the cover and the panel stay until
        // the slide-out has ended, so no command can slip in between.
        QVERIFY(m_window->isBusy());
        QVERIFY(panel->isVisible());
        QTRY_VERIFY(settled());
        QVERIFY(panel->isHidden());
        QVERIFY(!m_window->isBusy());
        QVERIFY(m_window->cover()->isHidden());
    }

    // A run that ended while its panel was still sliding out leaves the window free: the next command's panel
    // must still come in, and the one sliding out must end hidden.
    void nextPanelComesInWhileTheLastSlidesOut()
    {
        m_window->onOperateBtnClickedShowDlg(AddDevice);
        QWidget *first = openPanel();
        QVERIFY(first);
        QTRY_VERIFY(settled());
        m_window->onCancelButtonClicked();
        // Frees the window while the first panel is still moving.
        m_window->onDisableCover();
        // Guards the test itself: had the slide already ended, the overlap under test would not
        // take place.
        QVERIFY(!settled());
        m_window->onOperateBtnClickedShowDlg(DeviceTypeFilter);
        QWidget *second = openPanel();
        QVERIFY(second && second != first);
        // The first panel must be hidden as soon as the second takes over the animation, since
        // nothing would move it out any more.
        QVERIFY(!first->isVisible());
        QVERIFY(m_window->isBusy());
        QTRY_VERIFY(settled());
        QCOMPARE(second->pos(), QPoint(m_window->width() - second->width(), 0));
        closePanel();
        QVERIFY(!m_window->isBusy());
    }
    void repairRequestIsRefusedWhileBusy()
    {
        m_window->onOperateBtnClickedShowDlg(AddDevice);
        QWidget *panel = openPanel();
        // Asked for while a panel is open, the request may only raise the tip. The panel stays
        // where it is and the window stays busy.
        m_window->showFixUpdateDialog();
        QCOMPARE(m_asked, QStringList{"CorvexPlugin::TipDialogWithButtom"});
        QCOMPARE(openPanel(), panel);
        QVERIFY(m_window->isBusy());
        closePanel();

        // Without this the tip from the refused request would still be listed and the next check
        // would fail.
        m_asked.clear();
        m_window->showFixUpdateDialog();
        QVERIFY(m_asked.isEmpty());
    }

    void resizeKeepsPanelAndErrorListFlush()
    {
        m_window->onOperateBtnClickedShowDlg(AddDevice);
        QTRY_VERIFY(settled());
        QWidget *panel = openPanel();
        // From here the sizes are checked without waiting, so the new layout must be in place when
        // resize() returns.
        m_window->resize(1000, 700);
        QCOMPARE(panel->pos(), QPoint(1000 - panel->width(), 0));
        QCOMPARE(panel->height(), 700);
        QCOMPARE(m_window->cover()->geometry(), QRect(0, 0, 1000, 700));
        ErrorMessageWidget *errors = m_window->errorWidget();
        // The list is placed by its top edge, kErrorPanelLowered above the window's bottom, but
        // keeps its full height. What does not fit lies below the edge.
        QCOMPARE(errors->geometry(),
                 QRect(0, 700 - MainWindow::kErrorPanelLowered, 1000, MainWindow::kErrorPanelHeight));
        closePanel();

        // Raising the list moves it; a resize half-way puts it straight in its place.
        errors->onSpread();
        // onSpread() switches between raised and lowered. The flag changes at once, while the list
        // may still be moving.
        QVERIFY(errors->isSpread());
        m_window->resize(900, 600);
        // Compared without waiting: if the movement went on after the resize, it would still be
        // heading for a place worked out from the old height of 700.
        QCOMPARE(errors->pos(), QPoint(0, 600 - MainWindow::kErrorPanelHeight));
        errors->onSpread();
        QTRY_COMPARE(errors->pos(), QPoint(0, 600 - MainWindow::kErrorPanelLowered));
    }

    void commandTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("panel"); // class of the panel that slides in; empty: none
        QTest::addColumn<bool>("available");

        QTest::newRow("refresh") << int(Refresh) << false << QString() << true;
        QTest::newRow("add devices") << int(AddDevice) << false << "CorvexPlugin::AddDeviceDialog" << true;
        QTest::newRow("delete") << int(DeleteDevice) << false << QString() << true;
        // The same command appears with and without a ticked row. With none ticked no panel may
        // open and the window must end up free.
        QTest::newRow("device check, none ticked") << int(DeviceCheck) << false << QString() << true;
        QTest::newRow("device check") << int(DeviceCheck) << true << "CorvexPlugin::DeviceCheckWidget" << true;
        QTest::newRow("add IP cameras") << int(AddIpc) << false << "CorvexPlugin::AddIpcDialog" << true;
        QTest::newRow("model filter") << int(DeviceTypeFilter) << false << "CorvexPlugin::DeviceTypeFilterDialog"
                                      << true;
        QTest::newRow("class filter") << int(DeviceClassFilter) << false << "CorvexPlugin::DeviceClassFilterDialog"
                                      << true;
        QTest::newRow("upgrade") << int(Upgrade) << false << "CorvexPlugin::UpgradeDialog" << true;
        QTest::newRow("upgrade report") << int(UpgradeReport) << true << "CorvexPlugin::UpgradeReportDialog" << true;
        // Carried out by the page itself.
        QTest::newRow("reboot") << int(Reboot) << false << QString() << true;
        QTest::newRow("time") << int(SchoolTime) << false << QString() << true;
        QTest::newRow("check upgrade, none ticked") << int(CheckUpgrade) << false << QString() << true;
        // General parameters: the template copy needs ticked rows; the alignment question is declined here; UPnP
        // over no ticked row starts nothing.
        QTest::newRow("template copy, none ticked") << int(ParamConfig) << false << QString() << true;
        QTest::newRow("configuration file")
            << int(BinFileConfig) << false << "CorvexPlugin::BinFileConfigDialog" << true;
        QTest::newRow("OSD left, declined") << int(OsdAlignLeft) << false << QString() << true;
        QTest::newRow("OSD texts") << int(OsdInput) << false << "CorvexPlugin::OsdConfigDialog" << true;
        QTest::newRow("video parameters")
            << int(VideoParam) << false << "CorvexPlugin::SetVideoParaByExcelDialog" << true;
        QTest::newRow("licence-plate list")
            << int(TrafficPlateList) << false << "CorvexPlugin::TrafiicPlateListCfgDialog" << true;
        QTest::newRow("UPnP on, none ticked") << int(UpnpOpen) << false << QString() << true;
        QTest::newRow("CGI") << int(CgiConfig) << false << "CorvexPlugin::CGIDialog" << true;
        QTest::newRow("ONVIF") << int(OnvifConfig) << false << "CorvexPlugin::OnvifSettingDialog" << true;
        QTest::newRow("certificates, none ticked") << int(DownloadCert) << false << QString() << true;
        // Platform and device-parameter panels.
        QTest::newRow("device-API request") << int(OrdalConfig) << false << "CorvexPlugin::OrdalDialog" << true;
        QTest::newRow("GB28181") << int(GB28181Config) << false << "CorvexPlugin::GB28181ConfigDialog" << true;
        QTest::newRow("platform access") << int(ParloConfig) << false << "CorvexPlugin::ParloConfigDialog" << true;
        QTest::newRow("access control") << int(AcsParamConfig) << false << "CorvexPlugin::AcsParamConfig" << true;
        QTest::newRow("intercom") << int(InterComParamConfig) << false << "CorvexPlugin::InterComParamDialog" << true;
        QTest::newRow("application package") << int(AppDownload) << false << "CorvexPlugin::APPDownloadDialog" << true;
        QTest::newRow("network addresses") << int(CusIpConfig) << false << "CorvexPlugin::IpConfigDialog" << true;
        // Numbers no control raises and the window does not answer: nothing opens, the window stays free.
        for (int code : {9, 29, 38})
            QTest::newRow(qPrintable(QStringLiteral("unused %1").arg(code))) << code << false << QString() << false;
    }
    // Sends one command to the window and compares three things with the row: whether the command
    // is offered, which panel opens and whether the window is busy. Commands marked as not
    // available are sent too, to show that they open nothing.
    void commandTable()
    {
        QFETCH(int, code);
        QFETCH(bool, tick);
        QFETCH(QString, panel);
        QFETCH(bool, available);

        QCOMPARE(m_window->isCommandAvailable(code), available);
        // The tool bar withdraws only what a control could raise.
        if (isRaisedOperateType(code))
            QCOMPARE(m_window->corvexWidget()->toolBar()->isCommandAvailable(ToolBarOperateType(code)), available);
        CorvexWidget *page = m_window->corvexWidget();
        if (tick) {
            page->onInitModel();
            DeviceInfo device = PageFixture::device(QStringLiteral("127.0.93.250"), 1);
            device.offlineAdd = true;
            page->importDevice({device});
            // The row must exist before it can be ticked, and a number below zero means it was not
            // found.
            QTRY_VERIFY(page->findDeviceRow(QStringLiteral("127.0.93.250"), 1) >= 0);
            PageFixture::tickAll(page->deviceModel());
        }
        m_window->onOperateBtnClickedShowDlg(ToolBarOperateType(code));
        QWidget *open = openPanel();
        // The class name includes the namespace, so the table has to spell it in full. No open
        // panel gives an empty string, which matches the rows without one.
        QCOMPARE(open ? QString::fromLatin1(open->metaObject()->className()) : QString(), panel);
        // The window must be busy exactly when a panel is expected. A command that opens none must
        // not leave the flag set.
        QCOMPARE(m_window->isBusy(), !panel.isEmpty());
        if (open)
            closePanel();
        QVERIFY(!m_window->isBusy());
    }

    void fastConfigProgress_data()
    {
        QTest::addColumn<QList<int>>("events"); // 0 add ok, 1 add failed, 2 configured, 3 configuration failed
        QTest::addColumn<int>("total");
        QTest::addColumn<QList<int>>("shown"); // progress after each event; -1 nothing shown

        // Of 4 devices, a successful add counts nothing yet because its configuration still
        // follows. The failed add makes 1 of 4, 25, and the configured device 2 of 4, 50.
        QTest::newRow("add ok moves nothing") << QList<int>{0, 1, 2} << 4 << QList<int>{-1, 25, 50};
        // Percentages are cut, not rounded: 2 of 3 gives 66. The last result still has to reach
        // 100.
        QTest::newRow("to exactly 100") << QList<int>{2, 3, 2} << 3 << QList<int>{33, 66, 100};
        // Two results complete the run at 100, so the two that come later must show nothing.
        QTest::newRow("nothing after the run") << QList<int>{2, 2, 1, 3} << 2 << QList<int>{50, 100, -1, -1};
        QTest::newRow("no run") << QList<int>{1, 2} << 0 << QList<int>{-1, -1};
    }
    void fastConfigProgress()
    {
        QFETCH(QList<int>, events);
        QFETCH(int, total);
        QFETCH(QList<int>, shown);

        FastConfigProgress progress;
        // A total of 0 stands for a run that was never started, so saveData() is left out.
        if (total > 0)
            progress.saveData(total, 0, 0);
        QList<int> seen;
        for (int event : events) {
            // Events 0 and 1 become an add with error code 0 or 7, where 7 is just a code other
            // than 0. Events 2 and 3 become the end of a configuration.
            const FastConfigProgress::Step step = event < 2 ? progress.deviceAdded(event == 1 ? 7 : 0)
                                                            : progress.paraConfigFinished(event == 2);
            seen << (step.show ? step.progress : -1);
            QCOMPARE(step.finished, step.show && step.progress == 100);
        }
        QCOMPARE(seen, shown);
        // Only a run still going is held to this: it must have fewer results than devices. After
        // the first row that is 1 + 1 of 4.
        QVERIFY(!progress.isRunning() || progress.succeeded() + progress.failed() < total);
    }

    // The strip's close button ends the page's run first (which says so with signalIsUpgrade), then gives the
    // tool bar back.
    void progressStripTakesTheToolBarsPlace()
    {
        QWidget *toolBar = m_window->corvexWidget()->toolBar();
        QVERIFY(toolBar->isVisible());
        // Sent in the page's name, so the strip appears without a real run.
        emit m_window->corvexWidget()->signalShowHideProgressWidget(true);
        QVERIFY(m_window->sheduleStateBar()->isVisible());
        QVERIFY(toolBar->isHidden());
        QStringList order;
        // Notes whether the strip was visible at the moment the run ended, which cannot be told
        // afterwards. The connection is kept so that it can be cut before the local list goes
        // away.
        const QMetaObject::Connection watch = connect(
            m_window->corvexWidget(), &CorvexWidget::signalIsUpgrade, this, [this, &order](bool upgrading) {
                if (!upgrading)
                    order << (m_window->sheduleStateBar()->isVisible() ? QStringLiteral("run ended, strip shown")
                                                                       : QStringLiteral("run ended, strip hidden"));
            });
        auto *close = m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("closBtn"));
        QVERIFY(close && close->isVisible());
        QTest::mouseClick(close, Qt::LeftButton);
        disconnect(watch);
        // Exactly one entry is expected, so an end reported twice fails too.
        QCOMPARE(order, QStringList{QStringLiteral("run ended, strip shown")});
        QVERIFY(m_window->sheduleStateBar()->isHidden());
        QVERIFY(toolBar->isVisible());
    }

    void windowCountsOneKeyResultsOnlyDuringARun()
    {
        // No run has been started, so this failure must not be counted.
        m_window->onDeviceAdded(DeviceInfo(), 7);
        QCOMPARE(m_window->fastConfigProgress().failed(), 0);
        // The run is over after two results, here one failed add and one finished configuration.
        m_window->onSaveData(12, 0, 2, 0, 0);
        m_window->onDeviceAdded(DeviceInfo(), 7);
        m_window->onParaConfigFinished(QStringLiteral("127.0.0.1"), 8000, true);
        QCOMPARE(m_window->fastConfigProgress().failed(), 1);
        QCOMPARE(m_window->fastConfigProgress().succeeded(), 1);
        QVERIFY(!m_window->fastConfigProgress().isRunning());
        // A late result after the end must leave the count at 1.
        m_window->onDeviceAdded(DeviceInfo(), 7);
        QCOMPARE(m_window->fastConfigProgress().failed(), 1);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMainwindowWindow)
#include "tst_mainwindow_window.moc"
