/*
 * Tests the remote configuration window against simulated devices on loopback addresses.
 * initTestCase starts the fleet and then both libraries; each test logs in through
 * RemoteConfigLogin, whose lifetime is the lifetime of the login, and opens the window from it.
 * The window is modal, so an answer function installed beforehand inspects it and closes it.
 * Afterwards the tests compare what was recorded and ask the simulator whether sessions are left
 * over. The simulator, the recorded members, the answer function and the chosen language are
 * shared between tests, so a test that changes the language cleans up after itself.
 */
#include "RemoteConfigLogin.h"
#include "RemoteConfigWindow.h"
#include "Sorvik.h"

#include "Ovrin.h"
#include "PaintedText.h"
#include "SimulatorFixture.h"
#include "TestProgramFolder.h"

#include "kalui/ModalAnswer.h"
#include "kalui/Skin.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

#include <mutex>

namespace {

// initTestCase gives this account to every device of the fleet, so a refused login comes from the
// row under test and not from the account.
const char *const kUser = "admin";
const char *const kPassword = "Good-Pass1";
// The camera that answers everything; the texts expected in the window are set on it in
// initTestCase.
const char *const kCamera = "127.0.114.1";
// Accepts logins but refuses to hand out its network settings.
const char *const kNoNetwork = "127.0.114.2";
const char *const kOffline = "127.0.114.3";
// Devices whose serials are long: honest, with an invisible character, as wide as the longest a device keeps.
const char *const kLongSerials[][2] = {
    {"127.0.114.4", "CVX-C2140-N20230109100000020LONG-TAIL-A1"},
    {"127.0.114.5",
     "CVX-C2140-N20230109100000020LONG-TAIL-A\xe2\x80\x8b"
     "1"},
    {"127.0.114.6", "CVX-WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
};

} // namespace

class TestToolbarSorvik : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showsTheDeviceSettings();
    void partThatCannotBeReadSaysSo();
    void refusedLoginShowsNothing_data();
    void refusedLoginShowsNothing();
    void unusableRequests();
    void chineseTexts();
    void longSerialReadsWhole_data();
    void longSerialReadsWhole();

private:
    quint16 port(const char *address) { return quint16(m_simulator.device(address)->sdkPort()); }
    // The simulator serves its devices while the test runs, so the session count is read under the
    // device's own mutex.
    int sessions(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.sessionCount(devsim::DeviceState::Clock::now());
    }
    // Answers the window, keeping what it showed; counts the windows.
    void recordWindows()
    {
        // Counter and texts start afresh with each call, but m_title keeps its last value, so
        // compare the title only once a window is known to have opened.
        m_windows = 0;
        m_shown.clear();
        // Runs while the dialog is waiting for an answer, which is the one moment its contents can
        // be read; returning 1 then closes it.
        kalui::SetModalAnswerFunction([this](QDialog *dialog) {
            ++m_windows;
            if (auto *window = qobject_cast<Sorvik::RemoteConfigWindow *>(dialog))
                m_shown = window->shownTexts();
            m_title = dialog->windowTitle();
            return 1;
        });
    }

    devsim::Simulator m_simulator;
    int m_windows = 0;
    QStringList m_shown;
    QString m_title;
};

void TestToolbarSorvik::initTestCase()
{
    // Short timeouts, set before the library is initialised, keep the offline device from holding
    // up the run.
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "800");
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
    std::vector<devsim::FleetEntry> fleet;
    // The order fixes the indexes used below: 0 is kCamera, 1 is kNoNetwork and 2 is kOffline.
    for (const char *address : {kCamera, kNoNetwork, kOffline})
        fleet.push_back(SimulatorFixture::entry(address, "camera", {{kUser, kPassword}}));
    fleet[0].deviceName = "Gate Camera";
    fleet[0].mac = "0a:1b:2c:3d:4e:5f";
    fleet[0].typeName = "NC-C2143-I";
    // The first byte is the major number, the second the minor and the low half the last:
    // 0x05040005 reads as V5.4.5.
    fleet[0].versionWord = 0x05040005;
    // One byte each for year, month and day: 0x16, 0x03 and 0x19 are 22, 3 and 25, shown as build
    // 220325.
    fleet[0].buildWord = 0x00160319;
    fleet[1].faults.refuseCommands.insert(OVRIN_GET_NETCFG);
    fleet[1].serial = "SER127.0.114.2\xe2\x80\x8b"; // reads apart from a serial without the invisible character
    fleet[2].faults.offline = true;
    // In the table above, one literal is split before its final 1 because a hex escape takes in
    // all hex digits that follow it; \x8b1 would be a single escape.
    for (const auto &device : kLongSerials) {
        fleet.push_back(SimulatorFixture::entry(device[0], "camera", {{kUser, kPassword}}));
        fleet.back().serial = device[1];
    }
    std::string error;
    // Start the simulator first: the tests ask it for the ports they log in to.
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, 0, error), error.c_str());
    QVERIFY(OVRIN_Init());
    QVERIFY(SORVIK_Init());
}

void TestToolbarSorvik::cleanupTestCase()
{
    // The recording function holds a pointer to this test object, so it goes first. The libraries
    // are then closed in reverse order of their start, before their devices disappear.
    kalui::SetModalAnswerFunction(nullptr);
    SORVIK_Cleanup();
    OVRIN_Cleanup();
    m_simulator.stop();
}

void TestToolbarSorvik::showsTheDeviceSettings()
{
    // Installed before show(), which does not return until the window has been answered.
    recordWindows();
    {
        // The constructor logs in and the destructor logs out; the braces therefore decide when
        // the session count falls back to 0.
        Sorvik::RemoteConfigLogin login(QString::fromLatin1(kCamera), port(kCamera), kUser, kPassword);
        QVERIFY(login.isLoggedIn());
        QCOMPARE(sessions(kCamera), 1);
        QVERIFY(login.show(nullptr));
        QCOMPARE(login.lastError(), 0);
        // The window used the login only while it was open.
        QCOMPARE(sessions(kCamera), 1);
    }
    QCOMPARE(sessions(kCamera), 0);
    QCOMPARE(m_windows, 1);
    QCOMPARE(m_title, QStringLiteral("Remote Configuration - Gate Camera"));
    for (const QString &expected :
         {QStringLiteral("Gate Camera"), QStringLiteral("NC-C2143-I"), QStringLiteral("SER127.0.114.1"),
          QStringLiteral("V5.4.5 build 220325"), QStringLiteral("127.0.114.1"), QStringLiteral("0a:1b:2c:3d:4e:5f")})
        QVERIFY2(m_shown.contains(expected), qPrintable(expected + " not in " + m_shown.join(" | ")));
    // The texts are joined first, so the password would be found even as part of a longer text.
    QVERIFY(!m_shown.join(QLatin1Char(' ')).contains(QLatin1String(kPassword)));
}

// One unreadable part must not cost the user the others: the window still opens, shows the serial,
// and puts an error text where the network settings would be.
void TestToolbarSorvik::partThatCannotBeReadSaysSo()
{
    recordWindows();
    {
        Sorvik::RemoteConfigLogin login(QString::fromLatin1(kNoNetwork), port(kNoNetwork), kUser, kPassword);
        QVERIFY(login.show(nullptr));
    }
    QCOMPARE(sessions(kNoNetwork), 0);
    QCOMPARE(m_windows, 1);
    // The doubled backslash is meant: the window spells out the invisible character U+200B as six
    // visible characters, so this serial cannot pass for one without it.
    QVERIFY2(m_shown.contains(QStringLiteral("SER127.0.114.2\\u200B")), qPrintable(m_shown.join(" | ")));
    QVERIFY2(m_shown.contains(
                 QStringLiteral("This part cannot be read from the device (error %1).").arg(OVRIN_ERROR_NOT_SUPPORTED)),
             qPrintable(m_shown.join(" | ")));
}

void TestToolbarSorvik::refusedLoginShowsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("error");
    QTest::newRow("wrong password") << QString::fromLatin1(kCamera) << "wrong" << int(OVRIN_ERROR_WRONG_PASSWORD);
    // An expected error of -1 stands for "some error": the test then asks only for a non-zero
    // code.
    QTest::newRow("offline") << QString::fromLatin1(kOffline) << QString::fromLatin1(kPassword) << -1;
    // An address of 129 characters and, below, a password of 64 are reported as parameter errors
    // instead of being cut to fit.
    QTest::newRow("address too long") << QString(129, QLatin1Char('1')) << QString::fromLatin1(kPassword)
                                      << int(OVRIN_ERROR_PARAMETER);
    QTest::newRow("password too long") << QString::fromLatin1(kCamera) << QString(64, QLatin1Char('p'))
                                       << int(OVRIN_ERROR_PARAMETER);
}

void TestToolbarSorvik::refusedLoginShowsNothing()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(int, error);
    recordWindows();
    {
        Sorvik::RemoteConfigLogin login(address, port(kCamera), kUser, password);
        QVERIFY(!login.isLoggedIn());
        QVERIFY(!login.show(nullptr));
        if (error >= 0)
            QCOMPARE(login.lastError(), error);
        else
            QVERIFY(login.lastError() != 0);
    }
    // A refused login must not open a window, not even an empty one.
    QCOMPARE(m_windows, 0);
    QCOMPARE(sessions(kCamera), 0);
}

void TestToolbarSorvik::unusableRequests()
{
    recordWindows();
    SORVIK_DEVICE_CONFIG_PARAM request{};
    QCOMPARE(SORVIK_ShowDeviceConfig(-1, &request), 0);
    QCOMPARE(SORVIK_GetLastError(), int(OVRIN_ERROR_PARAMETER));
    QCOMPARE(SORVIK_ShowDeviceConfig(0, nullptr), 0);
    // A user id that was logged out: the identity cannot be read, no window.
    int userId = -1;
    {
        // The login ends with this block, which leaves userId as a number that was valid a moment
        // ago.
        Sorvik::RemoteConfigLogin login(QString::fromLatin1(kCamera), port(kCamera), kUser, kPassword);
        userId = login.userId();
    }
    QCOMPARE(SORVIK_ShowDeviceConfig(userId, &request), 0);
    QCOMPARE(SORVIK_GetLastError(), int(OVRIN_ERROR_NO_USER));
    QCOMPARE(m_windows, 0);
    // 0 and 1 are the languages used in these tests; another number is turned down with 0.
    QCOMPARE(SORVIK_SetLanguageType(7), 0);
}

void TestToolbarSorvik::chineseTexts()
{
    TestProgramFolder folder;
    const QString built = qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations/Sorvik_zh_CN.qm");
    // Only the Chinese file is copied into the test's program folder. The second half of the test
    // depends on the English one being absent.
    QVERIFY(folder.writeFile(QStringLiteral("translations/Sorvik_zh_CN.qm"), TestProgramFolder::readFrom(built)));
    QCOMPARE(SORVIK_SetLanguageType(1), 1);
    recordWindows();
    {
        Sorvik::RemoteConfigLogin login(QString::fromLatin1(kCamera), port(kCamera), kUser, kPassword);
        QVERIFY(login.show(nullptr));
    }
    QCOMPARE(m_title, QStringLiteral("远程配置 - Gate Camera"));
    // Drops the Chinese texts. Without this, the failed switch below could not show that the
    // window falls back to its built-in English.
    SORVIK_Cleanup();
    // Without its file the language cannot be set, and the texts stay English.
    QCOMPARE(SORVIK_SetLanguageType(0), 0);
    QCOMPARE(SORVIK_GetLastError(), int(OVRIN_ERROR_OPEN_FILE));
    recordWindows();
    {
        Sorvik::RemoteConfigLogin login(QString::fromLatin1(kCamera), port(kCamera), kUser, kPassword);
        QVERIFY(login.show(nullptr));
    }
    QCOMPARE(m_title, QStringLiteral("Remote Configuration - Gate Camera"));
    QCOMPARE(sessions(kCamera), 0);
}

void TestToolbarSorvik::longSerialReadsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shown");
    // Parallel to kLongSerials, index by index. The second entry grows by five characters, because
    // one invisible character becomes the six of its escape; the third uses a wide letter to need
    // the most room.
    const QString shown[] = {QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A1"),
                             QStringLiteral("CVX-C2140-N20230109100000020LONG-TAIL-A\\u200B1"),
                             QStringLiteral("CVX-WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW")};
    // Two languages times three serials make six rows. The language matters because the captions
    // beside the values differ in width.
    for (int language : {0, 1}) {
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s %s", language ? "chinese" : "english", kLongSerials[i][0])
                << language << QString::fromLatin1(kLongSerials[i][0]) << shown[i];
    }
}

// The window as it opens, with the program's look, in English and in Chinese: a long serial reads whole on one line,
// all of it in sight, none of it under the scroll bar.
void TestToolbarSorvik::longSerialReadsWhole()
{
    QFETCH(int, language);
    QFETCH(QString, address);
    QFETCH(QString, shown);
    TestProgramFolder folder;
    // Both files are provided, since a row may ask for either language and a missing file makes
    // the switch fail.
    for (const char *suffix : {"en", "zh_CN"}) {
        const QString file = QStringLiteral("translations/Sorvik_%1.qm").arg(QLatin1String(suffix));
        QVERIFY(
            folder.writeFile(file, TestProgramFolder::readFrom(qEnvironmentVariable("CORVEX_BIN_DIR") + '/' + file)));
    }
    QCOMPARE(SORVIK_SetLanguageType(language), 1);
    // Fonts and margins of the skin decide how much room a value gets, so measuring without it
    // would prove little.
    QVERIFY(kalui::LoadSkin());
    QStringList lines;
    QString outOfSight;
    kalui::SetModalAnswerFunction([&](QDialog *dialog) {
        // The dialog must really be on screen before its painted text can be examined. If it never
        // gets there, lines stays empty and the comparison at the end fails.
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog))
            return 0;
        const QVector<PaintedText::Run> runs = PaintedText::of(dialog);
        // The viewport excludes the scroll bars, so text beneath one counts as out of sight. Its
        // rectangle is mapped to dialog coordinates, the same ones used for the labels.
        const QWidget *sight = dialog->findChild<QScrollArea *>()->viewport();
        const QRectF inSight(sight->mapTo(dialog, QPoint()), sight->size());
        // Several labels share this object name, so the serial's label is picked by its text.
        for (const QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("valueLabel"))) {
            if (label->text() != shown)
                continue;
            const QRectF area(label->mapTo(dialog, QPoint()), label->size());
            lines = PaintedText::linesIn(runs, area);
            // Compares the bounds of the painted text, not those of the label, which could be cut
            // off or wider than its text.
            if (!inSight.contains(PaintedText::boundsIn(runs, area)))
                outOfSight = label->text();
        }
        return 1;
    });
    {
        Sorvik::RemoteConfigLogin login(address, port(qPrintable(address)), kUser, kPassword);
        QVERIFY(login.show(nullptr));
    }
    // Skin and language affect the whole process. They are undone before the comparisons, because
    // a failing QCOMPARE leaves the function at once.
    qApp->setStyleSheet(QString());
    SORVIK_Cleanup();
    // Exactly one entry equal to the serial: a wrapped text would give several lines and a
    // shortened one a different text.
    QCOMPARE(lines, QStringList{shown});
    QCOMPARE(outOfSight, QString());
}

// The windows under test are real widgets, so a full QApplication is needed.
QTEST_MAIN(TestToolbarSorvik)
#include "tst_toolbar_sorvik.moc"
