// What the window shows when devices are slow or do not answer, each reached by a click in the running window:
// "Log in net" turns the spinner while it logs in and says so when no page opens, a failed remote configuration
// names its reason, and Cancel on the wait before the CGI or ONVIF panel ends the wait and opens nothing.
#include "WindowControls.h"
#include "WindowFleet.h"
#include "LoopbackSubnets.h"
#include "TestTime.h"

#include "Ovrin.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Common/UrlOpener.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ChaseImageDialog.h"
#include "kalui/ItemDataRole.h"
#include "kalui/ModalAnswer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include <functional>

using namespace CorvexPlugin;

namespace {

const char *const kPassword = "Outcome-Pass1";
const char *const kCamera = LoopbackSubnet::text(1);
const char *const kQuiet = LoopbackSubnet::text(2); // made silent or off line by the cases
const char *const kSlow[] = {LoopbackSubnet::text(3), LoopbackSubnet::text(4), LoopbackSubnet::text(5)};
// A device call gives up after this long: longer than any wait the user ends with Cancel here.
const char *const kCallTimeoutMs = "3000";

} // namespace

class TestMainwindowOutcomes : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    QStringList m_tips;    // the texts of the message boxes shown, their labels joined by "|"
    int m_spinners = 0;    // busy spinners shown
    QStringList m_opened;  // addresses the browser was given
    bool m_browser = true; // whether a browser is there to open them
    std::function<void(kalui::ChaseImageDialog *)> m_onSpinner;

    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }
    static QString tipText(QDialog *dialog)
    {
        QStringList texts;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->text().isEmpty())
                texts << label->text();
        }
        return texts.join(QLatin1Char('|'));
    }
    void tickOnly(const QStringList &addresses)
    {
        QVector<DeviceInfo> devices;
        for (const QString &address : addresses)
            devices << row(address, QLatin1String(kPassword));
        PageFixture::tickOnly(page(), devices);
    }

private slots:
    void initTestCase()
    {
        kalui::SetModalAnswerFunction([this](QDialog *dialog) {
            if (auto *spinner = qobject_cast<kalui::ChaseImageDialog *>(dialog)) {
                ++m_spinners;
                if (m_onSpinner)
                    m_onSpinner(spinner);
                return dialog->exec();
            }
            m_tips << tipText(dialog);
            return 1;
        });
        UrlOpener::setOpener([this](const QUrl &url) {
            if (m_browser)
                m_opened << url.toString();
            return m_browser;
        });
        FleetOptions options;
        options.answerDialogs = false;
        options.environment = {{"CORVEX_OVRIN_TIMEOUT_MS", kCallTimeoutMs}};
        QStringList addresses{QLatin1String(kCamera), QLatin1String(kQuiet)};
        for (const char *slow : kSlow)
            addresses << QLatin1String(slow);
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
    }
    void init()
    {
        resetDevices();
        m_tips.clear();
        m_opened.clear();
        m_spinners = 0;
        m_browser = true;
        m_onSpinner = nullptr;
    }
    void cleanupTestCase()
    {
        UrlOpener::setOpener(nullptr);
        stopWindow();
        kalui::SetModalAnswerFunction(nullptr);
    }

    // The port is asked behind the spinner; a page that cannot be opened is named in a message.
    void logInNetShowsTheSpinnerThenThePageOrWhyNot_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("browser");
        QTest::newRow("answers") << true << true;
        QTest::newRow("answers, no browser") << true << false;
        QTest::newRow("does not answer: port 80") << false << true;
        QTest::newRow("does not answer, no browser") << false << false;
    }
    void logInNetShowsTheSpinnerThenThePageOrWhyNot()
    {
        QFETCH(bool, answers);
        QFETCH(bool, browser);
        if (!answers)
            setFaults(kQuiet, R"({"silent": true})");
        m_browser = browser;
        const int port = answers ? m_simulator.device(kQuiet)->httpPort() : 80;
        const QString url = QStringLiteral("http://%1:%2").arg(QLatin1String(kQuiet)).arg(port);
        QString why;
        QVERIFY2(WindowControls::clickRowButton(page(), QLatin1String(kQuiet), DeviceListModel::OperationColumn,
                                                kalui::PixmapButtonRole4, &why),
                 qPrintable(why));
        QCOMPARE(m_spinners, 1);
        QCOMPARE(m_opened, browser ? QStringList{url} : QStringList());
        const QStringList tips{
            QStringLiteral("The web page %1 could not be opened: no web browser was found.").arg(url)};
        QCOMPARE(m_tips, browser ? QStringList() : tips);
    }

    // The message of a failed remote configuration gives the reason as the error rows do.
    void remoteConfigFailureNamesTheReason()
    {
        setFaults(kQuiet, R"({"offline": true})");
        QString why;
        QVERIFY2(WindowControls::clickRowButton(page(), QLatin1String(kQuiet), DeviceListModel::OperationColumn,
                                                kalui::PixmapButtonRole1, &why),
                 qPrintable(why));
        const QString reason = ErrorMessage::sdkErrorText(OVRIN_ERROR_CONNECT);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(m_tips, QStringList{QStringLiteral("Show remote configuration fail\n") + reason});
        QVERIFY(!m_window->isBusy());
    }

    // Slow devices hold the preset read; Cancel ends the wait at once, no panel opens and the window is free. The
    // next opening reads afresh.
    void cancelWhilePresetReadsOpensNoPanel_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("CGI") << int(CgiConfig);
        QTest::newRow("ONVIF") << int(OnvifConfig);
    }
    void cancelWhilePresetReadsOpensNoPanel()
    {
        QFETCH(int, code);
        QStringList slow;
        for (const char *address : kSlow) {
            setFaults(address, R"({"slowMs": 5000})");
            slow << QLatin1String(address);
        }
        tickOnly(slow);
        QElapsedTimer clock;
        qint64 cancelledAt = -1;
        bool cancelShown = false;
        m_onSpinner = [&](kalui::ChaseImageDialog *spinner) {
            QTimer::singleShot(300, spinner, [&, spinner] {
                cancelShown = spinner->cancelButton()->isVisible();
                cancelledAt = clock.elapsed();
                QTest::mouseClick(spinner->cancelButton(), Qt::LeftButton);
            });
        };
        QString why;
        clock.start();
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), code), &why), qPrintable(why));
        const qint64 ended = clock.elapsed();
        QCOMPARE(m_spinners, 1);
        QVERIFY(cancelShown);
        QVERIFY(cancelledAt >= 0);
        // The reads take a whole call time-out; the wait ended with Cancel.
        QVERIFY2(ended - cancelledAt < TestTime::bound(1000), qPrintable(QString::number(ended - cancelledAt)));
        QVERIFY(!openPanel());
        QVERIFY(!m_window->isBusy());

        m_onSpinner = nullptr;
        resetDevices();
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), code), &why), qPrintable(why));
        QVERIFY(openPanel());
        QTRY_VERIFY(settled());
        m_window->onCancelButtonClicked();
        QTRY_VERIFY(settled() && !m_window->isBusy());
    }
};

QTEST_MAIN(TestMainwindowOutcomes)
#include "tst_mainwindow_outcomes.moc"
