// The window's upgrade entries against simulated devices with the real engine: a file upgrade started from the
// options panel with the rows, strip and error list it leaves; a row cancelled and the run stopped from the strip;
// a local run that waits outside its daily window until the upgrade-time dialog opens one, its stored results and
// the report; the repair of a device calling from its boot loader through the window's repair entry. A confirm that
// passes disables the panel's button until the panel opens again; the report's export clears the stored results; a
// local run interrupted by a restart is continued from the strip; the online method checks, downloads and upgrades.
#include "FleetFixture.h"
#include "LoopbackHttpsServer.h"
#include "LoopbackSubnets.h"
#include "WindowControls.h"

#include "ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.h"
#include "ui/BaseWidget/FixUpdateDialog/RepairModel.h"
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/CorvexDelegate.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "Common/UpdateTimeConfig.h"
#include "controller/AddIpc/ExcelDeal.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"
#include "kalui/ChaseImageDialog.h"
#include "kalui/ItemDataRole.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"

#include <Ovrin.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Upgrade-Pass1";
const std::string kCode = "CAMCODE-W";
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05050001;
const uint32_t kRepairedVersion = 0x05060000;
const uint32_t kOnlineVersion = 0x05070000; // what the package server offers, "V5.7.0"
constexpr int kCameras = 4;
constexpr int kRefusing = 2; // the camera whose device refuses every image

QString address(int index)
{
    return LoopbackSubnet::address(index + 1);
}

const QString kBootLoaderAddress = LoopbackSubnet::address(40);
const int kYes = 1;

} // namespace

class TestMainwindowUpgrade : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    QString m_image;

    int sdkPort(int index) { return m_simulator.device(address(index).toStdString())->sdkPort(); }
    int row(int index) { return page()->findDeviceRow(address(index), sdkPort(index)); }
    int status(int index)
    {
        return model()
            ->index(row(index), DeviceListModel::ConfigStatusColumn)
            .data(DeviceListModel::StatusCodeRole)
            .toInt();
    }
    uint32_t version(const QString &ip)
    {
        devsim::DeviceState &state = m_simulator.device(ip.toStdString())->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.entry().versionWord;
    }
    QString stripText(const char *name) const
    {
        auto *label = m_window->sheduleStateBar()->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    QWidget *openPanel() const
    {
        auto *panel = qobject_cast<QWidget *>(m_window->panelAnimation()->targetObject());
        return panel && panel->isVisible() ? panel : nullptr;
    }
    bool everyCameraEnded()
    {
        for (int i = 0; i < kCameras; ++i) {
            const int state = status(i);
            if (state != 101 && state != -1)
                return false;
        }
        return true;
    }
    bool rowsHeld()
    {
        for (int r = 0; r < model()->rowCount(); ++r) {
            if (model()->flags(model()->index(r, DeviceListModel::CheckColumn)).testFlag(Qt::ItemIsEnabled))
                return false;
        }
        return !model()->headerData(0, Qt::Horizontal, kalui::HeaderCheckBoxRole).toBool();
    }
    int errorRows() const
    {
        auto *view = m_window->errorWidget()->findChild<QAbstractItemView *>(QStringLiteral("errorView"));
        return view ? view->model()->rowCount() : -1;
    }
    // The options panel from the tool bar's button, a method and a path, confirmed. The confirm that passes
    // disables the button; opened again, the panel offers it anew.
    void upgradeFromPanel(const char *method, const QString &path)
    {
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), Upgrade), &why), qPrintable(why));
        auto *panel = m_window->findChild<UpgradeDialog *>();
        QCOMPARE(openPanel(), panel);
        QTRY_VERIFY(settled());
        QVERIFY(panel->confirmButton()->isEnabled());
        panel->findChild<QRadioButton *>(QLatin1String(method))->click();
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
        QTest::mouseClick(panel->confirmButton(), Qt::LeftButton);
        QVERIFY(!panel->confirmButton()->isEnabled());
        QTRY_VERIFY(settled() && panel->isHidden());
    }
    // The package folder of a local run: one sub-folder with the image and its code list beside it.
    QString localFolder()
    {
        const QString folder = m_home.filePath(QStringLiteral("local"));
        if (QFile::exists(folder + QStringLiteral("/CAM__dst_dev_codes.xlsx")))
            return folder;
        if (!QDir().mkpath(folder + QStringLiteral("/CAM"))
            || !QFile::copy(m_image, folder + QStringLiteral("/CAM/camera.dav")))
            return QString();
        QList<QVariant> header, row;
        for (int i = 0; i < 13; ++i) {
            header << QStringLiteral("h%1").arg(i);
            row << QStringLiteral("c%1").arg(i);
        }
        row[11] = QString::fromStdString(kCode);
        return ExcelDeal().exportTable(folder + QStringLiteral("/CAM__dst_dev_codes.xlsx"), {header, row}) ? folder
                                                                                                           : QString();
    }
    // The page and strip see `now` as the time of day, and the daily upgrade windows are these.
    bool fixTheClock(const QTime &now, const QVector<UpdateTimeConfigItem> &windows)
    {
        const auto clock = [now] { return now; };
        page()->setUpgradeClock(clock);
        m_window->sheduleStateBar()->setClock(clock);
        return writeUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml")), windows);
    }
    void releaseTheClock()
    {
        page()->setUpgradeClock({});
        m_window->sheduleStateBar()->setClock([] { return QTime::currentTime(); });
    }
    // The window closes and a new one opens on the same program folder and database, as after a restart.
    bool restartWindow()
    {
        m_window.reset();
        DatabaseHandler::instance()->closeDatabase();
        if (!WindowFixture::show(m_window))
            return false;
        page()->onInitModel();
        return model()->rowCount() == kCameras;
    }
    // The report panel from the tool bar; its labels' texts.
    UpgradeReportDialog *openReport()
    {
        QString why;
        if (!WindowControls::click(WindowControls::route(page()->toolBar(), UpgradeReport), &why)) {
            qWarning("%s", qPrintable(why));
            return nullptr;
        }
        auto *report = m_window->findChild<UpgradeReportDialog *>();
        return openPanel() == report && QTest::qWaitFor([this] { return settled(); }) ? report : nullptr;
    }
    static QString labelText(const QWidget *panel, const char *name)
    {
        auto *label = panel->findChild<QLabel *>(QLatin1String(name));
        return label ? label->text() : QString();
    }
    void closeStrip()
    {
        auto *close = m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("closBtn"));
        QVERIFY(close && close->isVisible());
        close->click();
        QVERIFY(m_window->sheduleStateBar()->isHidden());
        QVERIFY(page()->toolBar()->isVisible());
        QVERIFY(!page()->isUpgrading());
        QVERIFY(!rowsHeld());
    }

private slots:
    void initTestCase()
    {
        const quint16 ubootPort = LoopbackSubnet::port(0);
        FleetOptions options;
        options.tableRows = kCameras; // the boot-loader device is not in the table
        options.environment = {{"CORVEX_ROLVANE_POLL_MS", "50"},
                               {"CORVEX_ROLVANE_RETRY_MS", "100"},
                               {"CORVEX_ROLVANE_REBOOT_WAIT_MS", "2500"},
                               {"CORVEX_OVRIX_TFTP_IDLE_MS", "1500"},
                               {"CORVEX_OVRIX_TFTP_RETRY_MS", "200"},
                               {"CORVEX_UBOOT_LOCAL_ADDRESS", "127.0.0.1"},
                               {"CORVEX_OVRIX_UBOOT_PORT", QByteArray::number(ubootPort)}};
        options.environment.push_back({"CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit()});
        options.adjust = [this, ubootPort](std::vector<devsim::FleetEntry> &fleet) {
            // Named in the program's settings only by the online run.
            m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                         LoopbackHttpsServer::keyPath().toStdString());
            for (int i = 0; i < kCameras; ++i) {
                fleet[i].versionWord = kOldVersion;
                fleet[i].firmwareCode = kCode;
                fleet[i].faults.areaFaults["flashKBps"] = 1024;
                fleet[i].faults.areaFaults["rebootMs"] = 300;
            }
            fleet[kRefusing].faults.areaFaults["upgradeFault"] = "refuseImage";
            fleet.back().mac = "0a:1b:2c:00:94:28";
            fleet.back().firmwareCode = "BL-CODE";
            fleet.back().areaMembers["bootLoaderTo"] = "127.0.0.1:" + std::to_string(ubootPort);
            fleet.back().areaMembers["bootLoaderMs"] = 200;
            fleet.back().faults.areaFaults["rebootMs"] = 200;
        };
        options.beforeHost = [this] {
            const std::string image = devsim::FirmwareImage::build(kCode, kNewVersion, 0, 128 * 1024);
            QVERIFY(m_home.writeFile(QStringLiteral("camera.dav"), QByteArray(image.data(), int(image.size()))));
            m_image = m_home.filePath(QStringLiteral("camera.dav"));
        };
        QStringList addresses;
        for (int i = 0; i < kCameras; ++i)
            addresses << address(i);
        addresses << kBootLoaderAddress;
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QVERIFY(!m_image.isEmpty());
    }
    void cleanupTestCase() { stopFleet(); }
    void init()
    {
        for (int i = 0; i < kCameras; ++i)
            m_simulator.resetDevice(*m_simulator.device(address(i).toStdString()));
        PageFixture::answerDialogs(1);
        PageFixture::tickAll(model());
    }

    void fileUpgradeFromThePanel()
    {
        const int errorsBefore = errorRows();
        upgradeFromPanel("fileRadioButton", m_image);

        // The strip takes the tool bar's place and the rows are held while the run lasts.
        QVERIFY(m_window->sheduleStateBar()->isVisible());
        QVERIFY(!page()->toolBar()->isVisible());
        QVERIFY(page()->isUpgrading());
        QVERIFY(rowsHeld());
        QTRY_VERIFY_WITH_TIMEOUT(everyCameraEnded(), 20000);
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(status(i), i == kRefusing ? -1 : 101);
            QCOMPARE(version(address(i)), i == kRefusing ? kOldVersion : kNewVersion);
        }
        QTRY_COMPARE(stripText("totalLable"), QStringLiteral("4"));
        QCOMPARE(stripText("successLabel"), QStringLiteral("3"));
        QCOMPARE(stripText("failedLabel"), QStringLiteral("1"));
        QCOMPARE(stripText("sectionStateTitle"), QStringLiteral("Upgrade finish"));
        // A file run reports its failure in the error list: one row for the refusing device.
        QCOMPARE(errorRows(), errorsBefore + 1);
        // The rows stay held until the strip is closed.
        QVERIFY(rowsHeld());
        closeStrip();
        QCOMPARE(status(kRefusing), -1);
    }

    void cancelOneRowThenStopTheRun()
    {
        // One device at a time and a slow write: the others wait their turn.
        for (int i = 0; i < kCameras; ++i) {
            std::string error;
            QVERIFY2(SimulatorFixture::setFaults(m_simulator, address(i).toStdString(), R"({"flashKBps": 64})", error),
                     error.c_str());
        }
        m_window->sheduleStateBar()->setWorkMode(1);
        page()->startUpgrade(1, m_image, 0, false, false, 1, 0, 0);
        QVERIFY(page()->isUpgrading());
        // One device writes; a device still queued gets its row's cancel button pressed.
        auto writing = [this] {
            for (int i = 0; i < kCameras; ++i) {
                if (status(i) > 200 && status(i) < 300)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(writing(), 10000);
        int queued = -1;
        for (int i = 0; i < kCameras; ++i) {
            if (status(i) == -30)
                queued = i;
        }
        QVERIFY(queued >= 0);
        DeviceFilterProxyModel *view = page()->searchProxy();
        QModelIndex cancel;
        for (int r = 0; r < view->rowCount(); ++r) {
            if (view->index(r, DeviceListModel::IpColumn).data().toString() == address(queued))
                cancel = view->index(r, DeviceListModel::ConfigStatusColumn);
        }
        QVERIFY(cancel.isValid());
        QVERIFY(!cancel.data(kalui::PixmapButtonRole1).isNull());
        // The refusing device may already have ended failed: the cancel adds exactly one failure.
        const int failedBefore = stripText("failedLabel").toInt();
        page()->onViewClicked(cancel, kalui::PixmapButtonRole1);
        QCOMPARE(status(queued), -1);
        QVERIFY(cancel.data(kalui::PixmapButtonRole1).isNull());
        QCOMPARE(stripText("failedLabel").toInt(), failedBefore + 1);

        // The strip's stop, confirmed: every device not yet ended fails and the run lets the rows go.
        m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("stopBtn"))->click();
        QVERIFY(m_window->sheduleStateBar()->isHidden());
        QVERIFY(page()->toolBar()->isVisible());
        QVERIFY(!page()->isUpgrading());
        QVERIFY(!rowsHeld());
        for (int i = 0; i < kCameras; ++i)
            QVERIFY2(status(i) == -1 || status(i) == 101, qPrintable(QString::number(status(i))));
        // Nothing of the stopped devices reports afterwards.
        QVector<int> after;
        for (int i = 0; i < kCameras; ++i)
            after << status(i);
        QTest::qWait(1000);
        for (int i = 0; i < kCameras; ++i)
            QCOMPARE(status(i), after[i]);
        QCOMPARE(version(address(queued)), kOldVersion);
    }

    // The local run chosen on the options panel with a package folder, at a fixed time of day: it waits outside
    // its daily window until the upgrade-time dialog opens one.
    void localRunWaitsForItsWindowAndIsReported()
    {
        const QTime now(12, 0);
        QVERIFY(fixTheClock(now, {{1, now.addSecs(3600), now.addSecs(7200)}}));
        const QString folder = localFolder();
        QVERIFY(!folder.isEmpty());

        upgradeFromPanel("localUpgradeRadioButton", folder);
        QVERIFY(page()->isUpgrading());
        QTRY_VERIFY(stripText("sectionStateTitle").startsWith(QStringLiteral("Upgrade start time is")));
        QVERIFY2(stripText("sectionStateTitle").contains(QStringLiteral("13:00")),
                 qPrintable(stripText("sectionStateTitle")));
        QTest::qWait(1500);
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(status(i), -30);
            QCOMPARE(version(address(i)), kOldVersion);
        }

        // The upgrade-time dialog gives a window holding now: the engine starts at once.
        QVERIFY(writeUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml")),
                                      {{1, now.addSecs(-60), now.addSecs(3600)}}));
        m_window->showUpdateTimeDialog();
        QTRY_VERIFY_WITH_TIMEOUT(everyCameraEnded(), 20000);
        for (int i = 0; i < kCameras; ++i)
            QCOMPARE(version(address(i)), i == kRefusing ? kOldVersion : kNewVersion);

        // Stored per device, no error-list row; the report reads the stored results.
        for (int i = 0; i < kCameras; ++i) {
            int code = -2;
            QVERIFY(DatabaseHandler::instance()->getErrorCode(address(i), sdkPort(i), code));
            QCOMPARE(code, i == kRefusing ? 20003 : 0);
        }
        closeStrip();
        m_window->onOperateBtnClickedShowDlg(UpgradeReport);
        auto *report = m_window->findChild<UpgradeReportDialog *>();
        QCOMPARE(openPanel(), report);
        const QString bytes = QString::fromLocal8Bit(report->reportBytes());
        QCOMPARE(bytes.count(QStringLiteral("Upgrade succeed")), 3);
        QCOMPARE(bytes.count(QStringLiteral("Upgrade failed,Upgrade failed")), 1);
        QVERIFY(bytes.contains(address(kRefusing)));
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !m_window->isBusy());
        releaseTheClock();
    }

    // Exporting the report from its panel clears the stored results of the ticked devices: the rows go back to
    // no result, and the report opened again counts no upgraded device.
    void reportExportClearsStoredResults()
    {
        // Stored results as a local run leaves them: two upgraded, one failed, one not yet upgraded.
        const int codes[kCameras] = {0, 0, 20003, -1};
        const int states[kCameras] = {3, 3, 2, 0};
        for (int i = 0; i < kCameras; ++i) {
            QVERIFY(DatabaseHandler::instance()->setUpgradeStateAndErrorCode(address(i), sdkPort(i)));
            QVERIFY(DatabaseHandler::instance()->setUpgradeState(address(i), sdkPort(i), states[i]));
            if (codes[i] >= 0)
                QVERIFY(DatabaseHandler::instance()->setErrorCode(address(i), sdkPort(i), codes[i]));
        }
        UpgradeReportDialog *report = openReport();
        QVERIFY(report);
        QCOMPARE(labelText(report, "upgradeSucceedDeviceLabel"), QStringLiteral("Upgrade succeed Device: 2"));
        QCOMPARE(labelText(report, "upgradeFailedDeviceLabel"), QStringLiteral("Upgrade failed Device: 1"));

        QStringList shown;
        const QString file = m_home.filePath(QStringLiteral("report.csv"));
        kalui::SetModalAnswerFunction([&shown, file](QDialog *dialog) {
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                files->selectFile(file);
                return int(QDialog::Accepted);
            }
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            return 1;
        });
        QTest::mouseClick(report->findChild<QPushButton *>(QStringLiteral("exportBtn")), Qt::LeftButton);
        PageFixture::answerDialogs(1);
        const QString tips = shown.join(QLatin1Char('\n'));
        QVERIFY2(tips.contains(QLatin1String("Export succeed.")), qPrintable(tips));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().count("Upgrade succeed"), 2);

        for (int i = 0; i < kCameras; ++i) {
            int code = -2;
            QVERIFY(DatabaseHandler::instance()->getErrorCode(address(i), sdkPort(i), code));
            QCOMPARE(code, -1);
            QCOMPARE(status(i), -2);
        }
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !openPanel());
        report = openReport();
        QVERIFY(report);
        QCOMPARE(labelText(report, "deviceCountLabel"), QStringLiteral("Device amount: 4"));
        QCOMPARE(labelText(report, "upgradeDeviceCountLabel"), QStringLiteral("Upgrade Device: 0"));
        QTest::mouseClick(report->cancelButton(), Qt::LeftButton);
        QTRY_VERIFY(settled() && !openPanel() && !m_window->isBusy());
    }

    // A local run still waiting for its window when the program ends is offered again by the next start: the strip
    // with its figures and continue button, the rows held; continued inside a window, every device is upgraded.
    void interruptedLocalRunResumesAfterRestart()
    {
        const QTime now(12, 0);
        QVERIFY(fixTheClock(now, {{1, now.addSecs(3600), now.addSecs(7200)}}));
        const QString folder = localFolder();
        QVERIFY(!folder.isEmpty());
        upgradeFromPanel("localUpgradeRadioButton", folder);
        QTRY_VERIFY(stripText("sectionStateTitle").startsWith(QStringLiteral("Upgrade start time is")));
        for (int i = 0; i < kCameras; ++i)
            QCOMPARE(status(i), -30);

        QVERIFY(restartWindow());
        QTRY_VERIFY(m_window->sheduleStateBar()->isVisible());
        auto *resume = m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("continueBtn"));
        QVERIFY(resume && resume->isVisible());
        QCOMPARE(stripText("totalLable"), QStringLiteral("4"));
        QCOMPARE(stripText("successLabel"), QStringLiteral("0"));
        QCOMPARE(stripText("failedLabel"), QStringLiteral("0"));
        QVERIFY(page()->isUpgrading());
        QVERIFY(rowsHeld());
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(status(i), -30);
            QCOMPARE(version(address(i)), kOldVersion);
        }

        // Continued inside a window that holds now.
        QVERIFY(fixTheClock(now, {{1, now.addSecs(-60), now.addSecs(3600)}}));
        QTest::mouseClick(resume, Qt::LeftButton);
        QVERIFY(resume->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(everyCameraEnded(), 20000);
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(status(i), i == kRefusing ? -1 : 101);
            QCOMPARE(version(address(i)), i == kRefusing ? kOldVersion : kNewVersion);
            int code = -2;
            QVERIFY(DatabaseHandler::instance()->getErrorCode(address(i), sdkPort(i), code));
            QCOMPARE(code, i == kRefusing ? 20003 : 0);
        }
        QTRY_COMPARE(stripText("successLabel"), QStringLiteral("3"));
        QCOMPARE(stripText("failedLabel"), QStringLiteral("1"));
        closeStrip();
        releaseTheClock();
    }

    // No package server configured: "Check upgrade" says the check cannot be made instead of leaving every row
    // "Unknown?" without a word, and reads nothing.
    void checkUpgradeWithoutPackageServerSaysSo()
    {
        QStringList shown;
        kalui::SetModalAnswerFunction([&shown](QDialog *dialog) {
            if (qobject_cast<kalui::ChaseImageDialog *>(dialog))
                return dialog->exec();
            QStringList texts;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                texts << label->text();
            shown << texts.join(QLatin1Char('|'));
            return 1;
        });
        BaseConfigButon *check = nullptr;
        for (BaseConfigButon *button : page()->toolBar()->findChildren<BaseConfigButon *>()) {
            if (button->buttonText() == QLatin1String("Check upgrade"))
                check = button;
        }
        QVERIFY(check && check->isEnabled());
        QVector<int> before;
        for (int i = 0; i < kCameras; ++i)
            before << status(i);
        check->click();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().contains(QLatin1String("No package server is configured")), qPrintable(shown.first()));
        QVERIFY(!m_window->isBusy());
        for (int i = 0; i < kCameras; ++i)
            QCOMPARE(status(i), before[i]);
    }

    void rowButtonOpensTheUpgradePanelForThatRowOnly()
    {
        DeviceFilterProxyModel *view = page()->searchProxy();
        page()->onViewClicked(view->index(1, DeviceListModel::OperationColumn), kalui::PixmapButtonRole2);
        QCOMPARE(openPanel(), m_window->findChild<UpgradeDialog *>());
        QCOMPARE(page()->getCheckedDevices().size(), 1);
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !m_window->isBusy());
    }

    void repairFromTheWindowEntry()
    {
        const std::string image = devsim::FirmwareImage::build("BL-CODE", kRepairedVersion, 0, 20 * 1024 + 7);
        QVERIFY(m_home.writeFile(QStringLiteral("repair.dav"), QByteArray(image.data(), int(image.size()))));

        m_window->showFixUpdateDialog();
        auto *panel = m_window->findChild<FixUpdateDialog *>();
        QCOMPARE(openPanel(), panel);
        QVERIFY(m_window->isBusy());
        QTRY_VERIFY_WITH_TIMEOUT(panel->model()->rowCount() >= 1, 10000);
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))
            ->setEditText(m_home.filePath(QStringLiteral("repair.dav")));
        panel->confirmButton()->click();
        QVERIFY(panel->isUpgrading());
        QTRY_VERIFY_WITH_TIMEOUT(!panel->isUpgrading(), 15000);
        const int port = m_simulator.device(kBootLoaderAddress.toStdString())->sdkPort();
        QTRY_VERIFY_WITH_TIMEOUT(
            OVRIN_Login_V30(kBootLoaderAddress.toLatin1().constData(), quint16(port), kUser, kPassword, nullptr) >= 0,
            5000);
        QCOMPARE(version(kBootLoaderAddress), kRepairedVersion);

        // The panel's close slides it out again.
        emit panel->signalCloseButtonClicked();
        QTRY_VERIFY(settled() && panel->isHidden() && !m_window->isBusy());
    }

    // The online method with a package server in the settings: the page checks the ticked devices, downloads the
    // newer package and upgrades them; the device that refuses every image ends failed. "Check upgrade" afterwards
    // finds nothing newer for the upgraded devices, whose firmware code changed with their firmware, and the
    // package again for the one still on its old firmware.
    void onlineUpgradeFromThePanel()
    {
        const std::string server = "127.0.0.1:" + std::to_string(m_simulator.packageServerPort());
        m_simulator.setPackages({{kCode, "", "V5.7.0", "https://" + server + "/fw/camera-5.7.0.dav"}});
        const QByteArray host = QByteArray::fromStdString(server);
        QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"),
                                 "<ConfigTool><UpgradeThread>16</UpgradeThread><Server>" + host
                                     + "</Server><OverseasServer>" + host + "</OverseasServer></ConfigTool>"));
        // The page reads its package server when it starts.
        QVERIFY(restartWindow());
        PageFixture::tickAll(model());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("packages")));

        upgradeFromPanel("onLineRadioButton", m_home.filePath(QStringLiteral("packages")));
        QTRY_VERIFY_WITH_TIMEOUT(everyCameraEnded(), 30000);
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(status(i), i == kRefusing ? -1 : 101);
            QCOMPARE(version(address(i)), i == kRefusing ? kOldVersion : kOnlineVersion);
        }
        QTRY_COMPARE(stripText("totalLable"), QStringLiteral("4"));
        QCOMPARE(stripText("successLabel"), QStringLiteral("3"));
        QCOMPARE(stripText("failedLabel"), QStringLiteral("1"));
        closeStrip();

        QStringList shown;
        PageFixture::answerDialogsKeepingTexts(&kYes, &shown);
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), CheckUpgrade), &why), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isBusy(), 20000);
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
        for (int i = 0; i < kCameras; ++i) {
            QCOMPARE(CorvexDelegate::upgradeLook(status(i), false).text,
                     QLatin1String(i == kRefusing ? "Need Upgrade" : "Not Need Upgrade"));
        }
        PageFixture::answerDialogs(1);
    }
};

QTEST_MAIN(TestMainwindowUpgrade)
#include "tst_mainwindow_upgrade.moc"
