// Start-up of the host program: plug-in load failures, window placement, version text, the edition rule of
// "Upgrade.xml", the repair alarm blink and the exit question.
#include "AboutMenuDialog.h"
#include "CorvexTool.h"
#include "PluginManager.h"
#include "ShellStartup.h"
#include "ModalRecorder.h"
#include "ShellTestHome.h"
#include "UpgradePromptSettings.h"
#include "WindowPlacement.h"

#include "kal/ToolApplicationHull.h"
#include "kalui/PushButton.h"
#include "kalui/WarningDialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTcpServer>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// The manager hands out the plug-in as an interface pointer, so this casts across to the QObject
// side of the same object, through which the tests reach its properties and slots. A null pointer
// from getPlugin() stays null, so callers must check the result.
QObject *pluginObject()
{
    return dynamic_cast<QObject *>(
        kalui::UiSingleton<PluginManager>::instance()->getPlugin(QStringLiteral("CorvexPlugin")));
}

} // namespace

// QtTest runs the private slots in the order declared here, and a slot named with the suffix _data
// fills the table for the slot before the suffix. The hull and the plug-in manager are
// process-wide singletons shared by these tests, so a test that depends on settings writes its own
// folder and then calls reloadHull().
class TestShellStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pluginLoadFailures_data();
    void pluginLoadFailures();
    void windowPlacement_data();
    void windowPlacement();
    void startedWindowIsPlaced();
    void endingHidesTheWindowFirstAndFreesTheFolderLast();
    void versionFromText_data();
    void versionFromText();
    void buildDate_data();
    void buildDate();
    void editionRule_data();
    void editionRule();
    void editionRuleNextStartAsksNothing();
    void repairUpgradeBlink();
    void callbacksWithNullUserAreIgnored();
    void exitQuestion_data();
    void exitQuestion();
    void f1WithoutManual();
    void userManual_data();
    void userManual();
    void aboutPanel();
    void checkUpdateThatCouldNotBeMadeShowsTheErrorPicture_data();
    void checkUpdateThatCouldNotBeMadeShowsTheErrorPicture();
    void programEndsCleanly_data();
    void programEndsCleanly();
    void oneInstancePerProgramFolder_data();
    void oneInstancePerProgramFolder();
    void runningProgramKeepsItsMemoryPrivate();

private:
    // The hull outlives a single test and would go on with the settings of an earlier folder. Call
    // this after writeSetup() and before building the object under test.
    void reloadHull() { kal::ToolApplicationHull::instance()->reloadSettings(); }
};

// Runs once, before the first test. QTEST_MAIN has already made the application object, so qApp is
// valid here.
void TestShellStartup::initTestCase()
{
    int argc = 1;
    static char name[] = "tst_shell_startup";
    char *argv[] = {name, nullptr};
    kal::ToolApplicationHull::instance()->initialize(argc, argv, QStringLiteral("setup.xml"),
                                                     QStringLiteral("CorvexTool"), false);
    // The tests close windows again and again. With Qt's default, the last window to go would ask
    // the application to quit in the middle of the run.
    qApp->setQuitOnLastWindowClosed(false);
}

// QtTest calls this before each test function and also before each row of its table. Without the
// clearing, a plug-in stored by one row would still be found by the next, and the rows that expect
// none would fail.
void TestShellStartup::init()
{
    kalui::UiSingleton<PluginManager>::instance()->clear();
}

// The rows get one step further each time: no folder, no file, a wrong root object, a wrong
// interface, a null widget, success. "stored" is what hasPlugin() reports and "storedInterface"
// whether getPlugin() gives a pointer. They differ for a root object that is no Interface, which
// is kept but cannot be handed out.
void TestShellStartup::pluginLoadFailures_data()
{
    QTest::addColumn<QString>("plugin");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("storedInterface");
    QTest::addColumn<int>("registrations");

    QTest::newRow("plug-in folder missing") << QString() << false << false << false << false << 0;
    QTest::newRow("plug-in file missing") << QString() << true << false << false << false << 0;
    QTest::newRow("root object not an Interface") << "NotInterfacePlugin.so" << true << false << true << false << 0;
    QTest::newRow("not a CorvexPluginInterface") << "InterfaceOnlyPlugin.so" << true << false << true << true << 0;
    // One registration although the start fails: the callbacks are already registered by the time
    // the null widget stops the start.
    QTest::newRow("null main widget") << "NullWidgetPlugin.so" << true << false << true << true << 1;
    QTest::newRow("complete plug-in") << "WidgetPlugin.so" << true << true << true << true << 1;
}

// Runs a whole start for one kind of plug-in file, then looks at three places: what start()
// returned, what the manager kept, and how often the plug-in was given callbacks.
void TestShellStartup::pluginLoadFailures()
{
    QFETCH(QString, plugin);
    QFETCH(bool, withFolder);
    QFETCH(bool, started);
    QFETCH(bool, stored);
    QFETCH(bool, storedInterface);
    QFETCH(int, registrations);

    ShellTestHome home;
    home.writeSetup(0, 0);
    // IsFirstLoading is 1 and the edition is 0, the combination that makes the start ask the
    // first-run question checked below.
    home.writeUpgrade(QStringLiteral("1"), QStringLiteral("1"));
    if (withFolder)
        QDir().mkpath(home.filePath(QStringLiteral("CorvexToolPlugins")));
    if (!plugin.isEmpty())
        QVERIFY(home.installPlugin(plugin));
    reloadHull();

    // The recorder has to exist before start(), because the first-run question comes up inside
    // that call and needs its answer.
    ModalRecorder modal;
    modal.answer = 1;
    ShellStartup startup;
    // Begins at -1 so that the comparison with 0 proves start() wrote the value. A refused start
    // counts as an orderly end and gives 0 as well.
    int exitCode = -1;
    QCOMPARE(startup.start(&exitCode), started);
    QCOMPARE(exitCode, 0);

    // The first-run question comes before the plug-in, so it has been settled in every case.
    QCOMPARE(modal.kinds.value(0), QStringLiteral("InquiryIfUpdatePromptDialog"));
    QCOMPARE(home.upgradeValue(QStringLiteral("IsFirstLoading")), QStringLiteral("0"));

    PluginManager *plugins = kalui::UiSingleton<PluginManager>::instance();
    QCOMPARE(plugins->hasPlugin(QStringLiteral("CorvexPlugin")), stored);
    QCOMPARE(plugins->getPlugin(QStringLiteral("CorvexPlugin")) != nullptr, storedInterface);
    QCOMPARE(startup.window() != nullptr, started);
    if (!started)
        QVERIFY(!startup.stopReason().isEmpty());

    // The counters are dynamic facts of the test plug-ins. Where no plug-in is stored, or its root
    // object has no such property, the variant is invalid and the "registrations" column is not
    // compared.
    if (QObject *root = pluginObject(); root && root->property("flagRegistrations").isValid()) {
        QCOMPARE(root->property("flagRegistrations").toInt(), registrations);
        QCOMPARE(root->property("plainRegistrations").toInt(), registrations);
        // The plug-in publishes the user pointers it was given as plain numbers, so the manager's
        // address is turned into a number too. Both callbacks must carry the manager itself, since
        // alarmTipCallback() and inquiryCallback() get that pointer back as their target.
        const auto manager = qulonglong(reinterpret_cast<quintptr>(plugins));
        QCOMPARE(root->property("flagUser").toULongLong(), manager);
        QCOMPARE(root->property("plainUser").toULongLong(), manager);
    }
    if (started) {
        QVERIFY(startup.window()->isVisible());
        // The plug-in's widget must have been moved into the window's own content widget; left
        // without a parent it would be a separate top-level window.
        QCOMPARE(startup.pluginWidget()->parentWidget(), startup.window()->getSetupUiWidget());
        QCOMPARE(QByteArray(startup.appProperty().version.c_str()), QByteArray("3.1.2.8"));
        QCOMPARE(QByteArray(startup.appProperty().appName.c_str()), QByteArray("corvex"));
    }
}

// Two rules show in the numbers. If the area is under 800 in width or height, the window fills it:
// 1366x768 gives the size less 2 (1364x766), the minimum less 5 (1361x763) and position (1,1).
// Otherwise the window is 1280x800 and is centred by the plug-in widget's size, not by its own. An
// empty QSize() as minimum means the placement sets none.
void TestShellStartup::windowPlacement_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("position");

    QTest::newRow("1366x768 fills") << QSize(1366, 768) << QSize(1278, 765) << true << QSize(1361, 763)
                                    << QSize(1364, 766) << QPoint(1, 1);
    // The widget's size gives the position: (1920-1278)/2 = 321 and (1040-765)/2 = 137, rounded
    // down. Centring by the window's 1280x800 would give (320,120).
    QTest::newRow("1920x1040 centred by widget")
        << QSize(1920, 1040) << QSize(1278, 765) << false << QSize() << QSize(1280, 800) << QPoint(321, 137);
    // The window never goes below the area it fits in: half the title bar would otherwise hang off the bottom.
    QTest::newRow("1280x800 exactly") << QSize(1280, 800) << QSize(1278, 765) << false << QSize() << QSize(1280, 800)
                                      << QPoint(0, 0);
    // Centring gives (11,22), but 22 + 800 would pass the bottom edge at 810, so y is held at
    // 810-800 = 10. For x, 11 is within the 20 that are free and stays.
    QTest::newRow("1300x810 stays inside")
        << QSize(1300, 810) << QSize(1278, 765) << false << QSize() << QSize(1280, 800) << QPoint(11, 10);
    // A height of 800 is not yet too small, so the window does not fill. It is wider than the
    // area, and x stays at the centred (1024-1278)/2 = -127, while y is pulled from 17 to 0.
    QTest::newRow("exactly 800 high") << QSize(1024, 800) << QSize(1278, 765) << false << QSize() << QSize(1280, 800)
                                      << QPoint(-127, 0);
    // One side below 800 is enough, whatever the other side and the widget measure: 799 - 2 = 797
    // and 799 - 5 = 794.
    QTest::newRow("799 wide fills") << QSize(799, 1000) << QSize(100, 100) << true << QSize(794, 995) << QSize(797, 998)
                                    << QPoint(1, 1);
    // (1921-1280)/2 = 320.5 and (1041-800)/2 = 120.5 both lose their half.
    QTest::newRow("odd halves truncate") << QSize(1921, 1041) << QSize(1280, 800) << false << QSize()
                                         << QSize(1280, 800) << QPoint(320, 120);
}

// The rule is a function of two sizes, so screens of any measure can be checked without a window
// or a real display.
void TestShellStartup::windowPlacement()
{
    QFETCH(QSize, available);
    QFETCH(QSize, widget);
    QFETCH(bool, fill);
    QFETCH(QSize, minimum);
    QFETCH(QSize, size);
    QFETCH(QPoint, position);

    const WindowPlacement placement = WindowPlacement::forScreen(available, widget);
    QCOMPARE(placement.fillScreen, fill);
    QCOMPARE(placement.minimumSize, minimum);
    QCOMPARE(placement.size, size);
    QCOMPARE(placement.position, position);
}

// Checks that a real start applies the placement to the window. The expected values depend on the
// screen the test happens to run on, so both outcomes of the rule are covered here.
void TestShellStartup::startedWindowIsPlaced()
{
    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(home.installPlugin(QStringLiteral("WidgetPlugin.so")));
    reloadHull();
    ModalRecorder modal;
    ShellStartup startup;
    int exitCode = -1;
    QVERIFY(startup.start(&exitCode));
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    if (available.width() < 800 || available.height() < 800) {
        // The filling placement follows from the screen alone, so the plug-in widget's size is not
        // needed to work out the expectation.
        const WindowPlacement expected = WindowPlacement::fillingScreen(available);
        QCOMPARE(startup.window()->size(), expected.size);
        QCOMPARE(startup.window()->minimumSize(), expected.minimumSize);
        QCOMPARE(startup.window()->pos(), expected.position);
    } else {
        QCOMPARE(startup.window()->size(), QSize(1280, 800));
        // The large-screen placement brings no minimum size, so the window shows its own,
        // 1024x720.
        QCOMPARE(startup.window()->minimumSize(), QSize(1024, 720));
    }
    // Edition 1 switches the prompt off without asking, and the plug-in loads, so a start like
    // this must not put any dialog before the user.
    QVERIFY(modal.kinds.isEmpty());
}

// At the end the window goes from the screen before its contents are torn down (which waits for device calls in
// flight), and the program folder stays locked until they are.
void TestShellStartup::endingHidesTheWindowFirstAndFreesTheFolderLast()
{
    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(home.installPlugin(QStringLiteral("WidgetPlugin.so")));
    reloadHull();
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    // Takes the lock on the program folder. ShellStartup::start() is called separately, so without
    // this line there would be no lock for release() to free.
    QVERIFY(hull->startApp());
    ModalRecorder modal;
    ShellStartup startup;
    int exitCode = -1;
    QVERIFY(startup.start(&exitCode));
    QVERIFY(startup.window()->isVisible());
    // Both flags begin with the value that fails. If the widget were never destroyed during
    // release(), the lambda would not run and the checks below would catch it.
    bool shownWhileTornDown = true;
    bool lockedWhileTornDown = false;
    // The widget's destroyed signal marks the moment of the teardown. The slot runs inside
    // release(), so it sees the state between hiding the window and freeing the lock. The window
    // may already be gone by then, hence the null test.
    connect(startup.pluginWidget(), &QObject::destroyed, this, [&] {
        shownWhileTornDown = startup.window() && startup.window()->isVisible();
        // A second lock object on the same file stands for another instance. With a timeout of 0
        // it does not wait, so failure to lock means the folder is still held.
        QLockFile other(hull->lockFilePath());
        lockedWhileTornDown = !other.tryLock(0);
    });
    startup.release();
    QVERIFY(!shownWhileTornDown);
    QVERIFY(lockedWhileTornDown);
    // The same attempt after release() must succeed, which shows that the lock was really given up
    // and not merely due to go with the process.
    QLockFile after(hull->lockFilePath());
    QVERIFY(after.tryLock(0));
}

void TestShellStartup::versionFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("version");
    QTest::newRow("release text") << "v3.1.2.8build20220711" << QByteArray("3.1.2.8");
    QTest::newRow("blanks removed") << " v 3.1.2.8 build 20220711" << QByteArray("3.1.2.8");
    QTest::newRow("BUILD in capitals") << "v3.1.2.8BUILD20220711" << QByteArray("3.1.2.8");
    QTest::newRow("text before the version") << "Corvex v3.1.2.8build1" << QByteArray("3.1.2.8");
    // Fixes the fallback for text without the expected pattern: the first character is dropped
    // unseen and the rest is kept, so "abc" gives "bc".
    QTest::newRow("no match, no build") << "abc" << QByteArray("bc");
    QTest::newRow("no build") << "v3.1.2.8" << QByteArray("3.1.2.8");
}

void TestShellStartup::versionFromText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, version);
    QCOMPARE(ShellStartup::versionFromText(text), version);
}

// The texts have the form of the compiler's __DATE__, in which a day below 10 is padded with a
// blank, not a zero. The number is year * 10000 + month * 100 + day, so "Jul 11 2022" gives
// 20220000 + 700 + 11 = 20220711.
void TestShellStartup::buildDate_data()
{
    QTest::addColumn<QByteArray>("compilerDate");
    QTest::addColumn<uint>("number");
    QTest::newRow("July") << QByteArray("Jul 11 2022") << 20220711u;
    QTest::newRow("blank-padded day") << QByteArray("Jan  1 2024") << 20240101u;
    QTest::newRow("December") << QByteArray("Dec 31 1999") << 19991231u;
}

void TestShellStartup::buildDate()
{
    QFETCH(QByteArray, compilerDate);
    QFETCH(uint, number);
    QCOMPARE(AboutMenuDialog::buildDate(compilerDate.constData()), number);
    // Called without a text, the function has no fixed result to compare with, so just the eight
    // digits are checked. The version text of the About panel depends on that length.
    QVERIFY(QString::number(AboutMenuDialog::buildDate()).size() == 8);
}

// In edition 0 the user decides, but is asked only while IsFirstLoading is 1; the answer becomes
// Prompt and IsFirstLoading turns 0. In the other editions tested, Prompt is set to 0 without a
// question and IsFirstLoading is left alone. "<unreadable>" is what the test home reports for a
// value it cannot get from the file.
void TestShellStartup::editionRule_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QByteArray>("file"); // empty: no file
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("firstLoading");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("unchanged");

    // Builds the file's text directly, so that rows can hold values such as "yes" and the result
    // can be compared byte for byte.
    const auto upgrade = [](const char *first, const char *prompt) {
        return QByteArray("<Upgrade><IsFirstLoading><Value>") + first + "</Value></IsFirstLoading><Prompt><Value>"
            + prompt + "</Value></Prompt><ServerAddressEn><Value/></ServerAddressEn></Upgrade>";
    };
    // In this row and the next, Prompt starts as the opposite of the answer, so the final value
    // can come from nothing but the answer.
    QTest::newRow("edition 0, first run, Enable") << 0 << upgrade("1", "0") << 1 << 1 << "0"
                                                  << "1" << false;
    QTest::newRow("edition 0, first run, Disable") << 0 << upgrade("1", "1") << 0 << 1 << "0"
                                                   << "0" << false;
    QTest::newRow("edition 0, not first run") << 0 << upgrade("0", "1") << 1 << 0 << "0"
                                              << "1" << true;
    // Text that is no number does not count as a first run: nobody is asked and the odd value is
    // left in the file.
    QTest::newRow("edition 0, first-run text not a number") << 0 << upgrade("yes", "1") << 1 << 0 << "yes"
                                                            << "1" << true;
    // No question is asked although this is a first run, and IsFirstLoading keeps its 1: the other
    // editions do not use up the first-run question.
    QTest::newRow("edition 1 switches the prompt off") << 1 << upgrade("1", "1") << 1 << 0 << "1"
                                                       << "0" << false;
    QTest::newRow("edition 2 after the user cleared No Prompt") << 2 << upgrade("0", "1") << 1 << 0 << "0"
                                                                << "0" << false;
    // A missing file is no first run. It must neither raise the question nor be created, in
    // edition 0 and in edition 1 alike.
    QTest::newRow("edition 0, file missing") << 0 << QByteArray() << 1 << 0 << "<unreadable>"
                                             << "<unreadable>" << true;
    QTest::newRow("edition 1, file missing") << 1 << QByteArray() << 1 << 0 << "<unreadable>"
                                             << "<unreadable>" << true;
    // The text breaks off inside an element. It must be left exactly as found, not replaced by a
    // fresh file, even though edition 1 would otherwise write Prompt.
    QTest::newRow("edition 1, corrupt file kept") << 1 << QByteArray("<Upgrade><Prompt>") << 1 << 0 << "<unreadable>"
                                                  << "<unreadable>" << true;
}

// Applies the rule directly, without a start or a dialog, then reads the file back to see what was
// written.
void TestShellStartup::editionRule()
{
    QFETCH(int, edition);
    QFETCH(QByteArray, file);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, firstLoading);
    QFETCH(QString, prompt);
    QFETCH(bool, unchanged);

    ShellTestHome home;
    if (!file.isEmpty())
        home.writeFile(QStringLiteral("Upgrade.xml"), file);
    int asked = 0;
    // The question is passed in as a function, so the test can count the calls and answer without
    // any dialog. It returns 1 for Enable and 0 for Disable.
    UpgradePromptSettings::applyEditionRule(edition, [&] {
        ++asked;
        return answer;
    });
    QCOMPARE(asked, questions);
    QCOMPARE(home.upgradeValue(QStringLiteral("IsFirstLoading")), firstLoading);
    QCOMPARE(home.upgradeValue(QStringLiteral("Prompt")), prompt);
    if (unchanged)
        QCOMPARE(home.readFile(QStringLiteral("Upgrade.xml")), file);
    // The file must exist afterwards exactly when it existed before. Comparing the content with an
    // empty text would not tell a missing file from a newly made empty one.
    QCOMPARE(QFileInfo::exists(home.filePath(QStringLiteral("Upgrade.xml"))), !file.isEmpty());
}

// Uses the real question dialog twice on the same file. The first call stores IsFirstLoading as 0,
// so the second finds nothing to ask and reports Unchanged.
void TestShellStartup::editionRuleNextStartAsksNothing()
{
    ShellTestHome home;
    home.writeUpgrade(QStringLiteral("1"), QStringLiteral("1"));
    ModalRecorder modal;
    modal.answer = 0;
    QCOMPARE(UpgradePromptSettings::applyEditionRule(0, &UpgradePromptSettings::askFirstRunQuestion),
             UpgradePromptSettings::Outcome::Asked);
    QCOMPARE(UpgradePromptSettings::applyEditionRule(0, &UpgradePromptSettings::askFirstRunQuestion),
             UpgradePromptSettings::Outcome::Unchanged);
    // One entry for both calls together: the second must not have opened the dialog again.
    QCOMPARE(modal.kinds, QStringList{QStringLiteral("InquiryIfUpdatePromptDialog")});
    QVERIFY(modal.texts.value(0).startsWith(QStringLiteral("Enable upgrade detection")));
    QCOMPARE(home.upgradeValue(QStringLiteral("Prompt")), QStringLiteral("0"));
}

// Follows an alarm report along its whole way: from the plug-in through the callback registered at
// the start to the manager, and from its signal to the window's button. The steps build on each
// other, since the blinking state carries over from one to the next.
void TestShellStartup::repairUpgradeBlink()
{
    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(home.installPlugin(QStringLiteral("WidgetPlugin.so")));
    reloadHull();
    ModalRecorder modal;
    ShellStartup startup;
    int exitCode = -1;
    QVERIFY(startup.start(&exitCode));
    CorvexTool *window = startup.window();
    kalui::PushButton *button = window->fixUpdateButton();
    QObject *plugin = pluginObject();
    QVERIFY(plugin);

    // A stop report while idle changes nothing.
    QVERIFY(QMetaObject::invokeMethod(plugin, "onStopAlarmTip"));
    QVERIFY(!window->isAlarmBlinking());
    QCOMPARE(button->objectName(), QStringLiteral("m_fixUpdateBtn"));

    // Two start reports: one timer; the button alternates its look.
    QVERIFY(QMetaObject::invokeMethod(plugin, "onStartAlarmTip"));
    // A second timer would show later: the single stop report below would end one of them and the
    // other would go on changing the button.
    QVERIFY(QMetaObject::invokeMethod(plugin, "onStartAlarmTip"));
    QVERIFY(window->isAlarmBlinking());
    // Waits with the event loop running, as the timer needs it to fire. Seeing the active name and
    // then the plain one again proves an alternation and not a single change.
    QTRY_COMPARE_WITH_TIMEOUT(button->objectName(), QStringLiteral("m_fixUpdateBtn_active"), 2000);
    QTRY_COMPARE_WITH_TIMEOUT(button->objectName(), QStringLiteral("m_fixUpdateBtn"), 2000);

    // One stop ends it: the look no longer changes.
    QVERIFY(QMetaObject::invokeMethod(plugin, "onStopAlarmTip"));
    QVERIFY(!window->isAlarmBlinking());
    // The stop may come in either phase, so whichever look the button has now is taken as the
    // reference.
    const QString look = button->objectName();
    QTest::qWait(800);
    QCOMPARE(button->objectName(), look);

    // A click while blinking: the request goes to the plug-in, then the plain look is back and blinking stops.
    QVERIFY(QMetaObject::invokeMethod(plugin, "onStartAlarmTip"));
    // The click waits for the active look; otherwise the plain look checked afterwards might
    // simply have been there already.
    QTRY_COMPARE_WITH_TIMEOUT(button->objectName(), QStringLiteral("m_fixUpdateBtn_active"), 2000);
    button->click();
    QCOMPARE(plugin->property("repairRequests").toInt(), 1);
    QCOMPARE(button->objectName(), QStringLiteral("m_fixUpdateBtn"));
    QVERIFY(!window->isAlarmBlinking());

    // The second button has a counter of its own in the plug-in, so a mix-up of the two requests
    // would show.
    window->upgradeTimeButton()->click();
    QCOMPARE(plugin->property("upgradeTimeRequests").toInt(), 1);

    // The plain callback reaches the window's inquiry signal.
    QSignalSpy inquiry(window, &CorvexTool::signalShowInquiryIfDialog);
    QVERIFY(QMetaObject::invokeMethod(plugin, "fireInquiry"));
    QCOMPARE(inquiry.count(), 1);
}

// The callbacks are static functions that get their object as an untyped user pointer. With null
// they must do nothing. The same calls with the manager follow as a cross-check that the signal
// spies do count.
void TestShellStartup::callbacksWithNullUserAreIgnored()
{
    PluginManager *plugins = kalui::UiSingleton<PluginManager>::instance();
    QSignalSpy start(plugins, &PluginManager::signalStartAlarmTip);
    QSignalSpy inquiry(plugins, &PluginManager::signalShowInquiryIfDialog);
    PluginManager::alarmTipCallback(true, nullptr);
    PluginManager::inquiryCallback(nullptr);
    QCOMPARE(start.count(), 0);
    QCOMPARE(inquiry.count(), 0);
    PluginManager::alarmTipCallback(true, plugins);
    PluginManager::inquiryCallback(plugins);
    QCOMPARE(start.count(), 1);
    QCOMPARE(inquiry.count(), 1);
}

// Answer 1 stands for OK and 0 for Cancel. The window can be closed by its own control or by the
// system, and the question belongs to both ways.
void TestShellStartup::exitQuestion_data()
{
    QTest::addColumn<bool>("throughCloseControl");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("close control, Cancel") << true << 0 << false;
    QTest::newRow("close control, OK") << true << 1 << true;
    QTest::newRow("system close, Cancel") << false << 0 << false;
    QTest::newRow("system close, OK") << false << 1 << true;
}

// The window is built alone, without ShellStartup or a plug-in, because the question depends on
// neither.
void TestShellStartup::exitQuestion()
{
    QFETCH(bool, throughCloseControl);
    QFETCH(int, answer);
    QFETCH(bool, closed);

    CorvexTool window;
    window.show();
    ModalRecorder modal;
    modal.answer = answer;
    if (throughCloseControl)
        window.onClose();
    else
        window.close();
    // Asked exactly once, also when the confirmed close runs through closeEvent.
    QCOMPARE(modal.texts, QStringList{QStringLiteral("Exit the Corvex software?")});
    QCOMPARE(modal.kinds, QStringList{QStringLiteral("TipDialogWithButtom")});
    // After Cancel the window must still be on the screen, so the close has to be refused and not
    // just delayed.
    QCOMPARE(window.isVisible(), !closed);
}

// Chinese, edition 0, so the manual would be looked for in Standard/Bp/Ch. The file put there
// differs from the expected name in the case of its suffix alone.
void TestShellStartup::f1WithoutManual()
{
    ShellTestHome home;
    home.writeSetup(1, 0);
    reloadHull();
    // A manual with a lower-case suffix is not taken.
    home.writeFile(QStringLiteral("Standard/Bp/Ch/Corvex用户手册B.pdf"), "%PDF-1.4");
    CorvexTool window;
    ModalRecorder modal;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // sendEvent() delivers the key straight to the window and returns when it has been handled, so
    // the message is on record at once, without the window being shown or active.
    QApplication::sendEvent(&window, &f1);
    QCOMPARE(modal.texts, QStringList{QStringLiteral("No user manual found.")});
}

// Edition 0 reads from Bp and the others from Nu; language 0 reads from En and 1 from Ch. The file
// name changes with them too, so each combination has its own full path. At most one manual is
// stored per row, which makes any wrong choice end in "No user manual found."
void TestShellStartup::userManual_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("stored"); // file put in the program folder, empty for none
    QTest::addColumn<bool>("openerResult");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("message");

    QTest::newRow("English, edition 0") << 0 << 0 << "Standard/Bp/En/Corvex User Manual B.PDF" << true << true << "";
    QTest::newRow("Chinese, edition 0") << 1 << 0 << "Standard/Bp/Ch/Corvex用户手册B.PDF" << true << true << "";
    QTest::newRow("Chinese, other edition") << 1 << 2 << "Standard/Nu/Ch/Corvex工具N.PDF" << true << true << "";
    QTest::newRow("English, other edition")
        << 0 << 1 << "Standard/Nu/En/Corvex User Manual N.PDF" << true << true << "";
    QTest::newRow("system cannot open it")
        << 0 << 0 << "Standard/Bp/En/Corvex User Manual B.PDF" << false << false << "Open User's Manual fail.";
    QTest::newRow("manual of another edition only")
        << 0 << 1 << "Standard/Bp/En/Corvex User Manual B.PDF" << true << false << "No user manual found.";
    // The slash at the end tells the test to create a folder of that name. A folder must not pass
    // for a manual, even with the right name and suffix.
    QTest::newRow("folder instead of file")
        << 0 << 0 << "Standard/Bp/En/Corvex User Manual B.PDF/" << true << false << "No user manual found.";
}

void TestShellStartup::userManual()
{
    QFETCH(int, language);
    QFETCH(int, edition);
    QFETCH(QString, stored);
    QFETCH(bool, openerResult);
    QFETCH(bool, result);
    QFETCH(QString, message);

    ShellTestHome home;
    home.writeSetup(language, edition);
    reloadHull();
    if (stored.endsWith(QLatin1Char('/')))
        QDir().mkpath(home.filePath(stored));
    else
        home.writeFile(stored, "%PDF-1.4");
    QList<QUrl> opened;
    // Replaces the system's opener, so no viewer comes up. The test sees the URL that would be
    // opened and decides whether opening succeeds.
    AboutMenuDialog::setUrlOpener([&](const QUrl &url) {
        opened << url;
        return openerResult;
    });
    ModalRecorder modal;
    AboutMenuDialog about(nullptr);
    QCOMPARE(about.onUserManual(), result);
    AboutMenuDialog::setUrlOpener(nullptr);
    // value(0) gives an empty string when no dialog appeared, which matches the empty message of
    // the successful rows.
    QCOMPARE(modal.texts.value(0), message);
    if (message != QLatin1String("No user manual found.")) {
        // The program folder may hold blanks and non-ASCII names: the URL is a proper local-file URL.
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().isLocalFile());
        QCOMPARE(opened.first().toLocalFile(), QDir::cleanPath(home.filePath(stored)));
    } else {
        // Without a manual the opener must not be called at all, although these rows would let it
        // succeed.
        QVERIFY(opened.isEmpty());
    }
}

void TestShellStartup::aboutPanel()
{
    ShellTestHome home;
    home.writeSetup(0, 1);
    reloadHull();
    AboutMenuDialog other(nullptr);
    QVERIFY(!other.isCheckUpdateShown());
    QVERIFY(other.versionText().startsWith(QStringLiteral("v3.1.2.8build")));
    QCOMPARE(other.versionText().size(), 21);

    home.writeSetup(0, 0);
    reloadHull();
    // A new panel is built after the settings have changed from edition 1 to edition 0, the one
    // that offers the update check.
    AboutMenuDialog about(nullptr);
    QVERIFY(about.isCheckUpdateShown());
    QSignalSpy check(&about, &AboutMenuDialog::signalCheckUpdate);
    about.findChild<QPushButton *>(QStringLiteral("checkUpdateBtn"))->click();
    QCOMPARE(check.count(), 1);

    // Losing activation closes the panel.
    about.show();
    // The event is sent by hand, so the test does not need a second window to take the focus away.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&about, &deactivate);
    QVERIFY(!about.isVisible());
}

// Two ways for a check to stay without an answer: no server address at all, or an address where
// nothing listens. Each has its own text, but both must show the error picture.
void TestShellStartup::checkUpdateThatCouldNotBeMadeShowsTheErrorPicture_data()
{
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<QString>("text");
    QTest::newRow("no server") << false << "The update check could not be made: no update server is configured.";
    QTest::newRow("server gone") << true << "The update check could not be made: the update server did not answer.";
}

// Check Update of the running window's About panel, clicked: a check nobody answered is a failure to the eye.
void TestShellStartup::checkUpdateThatCouldNotBeMadeShowsTheErrorPicture()
{
    QFETCH(bool, withServer);
    QFETCH(QString, text);
    QString address;
    if (withServer) {
        // Listening without a port number makes the system choose a free one, so the test needs no
        // fixed port that might be in use.
        QTcpServer probe; // closed again at once: nobody listens on its port
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        address = QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
    }
    ShellTestHome home;
    home.writeSetup(0, 0);
    // IsFirstLoading is 0, so the start asks nothing and the warning is the only dialog the
    // recorder may hold at the end.
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("0"), withServer, address);
    QVERIFY(home.installPlugin(QStringLiteral("WidgetPlugin.so")));
    reloadHull();
    ModalRecorder modal;
    ShellStartup startup;
    int exitCode = -1;
    QVERIFY(startup.start(&exitCode));
    // Has to come before the click, so that the check of the unanswered address runs with these
    // short waits.
    startup.updateTool()->client()->setTimeouts(300, 600);
    AboutMenuDialog *about = startup.window()->aboutDialog();
    QVERIFY(about->isCheckUpdateShown());
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("checkUpdateBtn")), Qt::LeftButton);
    // Compared straight after the click, with no waiting: the check and its warning must be over
    // when the click returns.
    QCOMPARE(modal.kinds, QStringList{QStringLiteral("kalui::WarningDialog")});
    QCOMPARE(modal.texts, QStringList{text});
    QCOMPARE(modal.pictures, QList<int>{kalui::WarningDialog::Error});
}

void TestShellStartup::programEndsCleanly_data()
{
    QTest::addColumn<bool>("lockHeld");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("prompt");
    // Edition 1 switches the prompt off before the plug-in is looked for; a refused start touches nothing.
    QTest::newRow("no plug-in folder") << false << "Corvex stops: plug-in"
                                       << "0";
    QTest::newRow("second instance") << true << "another instance is running"
                                     << "1";
}

// Runs the real executable as a process of its own, since exit code, crash and error output can be
// judged only from outside. The program must end by itself; waiting for a user would run into the
// 15 seconds.
void TestShellStartup::programEndsCleanly()
{
    QFETCH(bool, lockHeld);
    QFETCH(QString, logged);
    QFETCH(QString, prompt);

    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    // Held until the function returns, well after the program has ended. If it were freed earlier,
    // the second program could get the lock.
    QScopedPointer<QLockFile> lock;
    if (lockHeld) {
        // The running instance of this program folder; the lock file's place follows the program's name.
        QCoreApplication::setApplicationName(QStringLiteral("CorvexTool"));
        lock.reset(new QLockFile(kal::ToolApplicationHull::instance()->lockFilePath()));
        QVERIFY(lock->tryLock(0));
    }
    QProcess program;
    // Starts from the full environment of the test and adds to it, so that the program still finds
    // its libraries. The offscreen platform lets it run without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVEX_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/Corvex"), QStringList());
    QVERIFY(program.waitForFinished(15000));
    // A crash also ends the process, so the kind of exit is checked before the code, which means
    // nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(program.readAllStandardError().contains(logged.toUtf8()), qPrintable(logged));
    QCOMPARE(home.upgradeValue(QStringLiteral("Prompt")), prompt);
}

// Each row leads the second program to the same folder by a different spelling or surrounding. A
// lock tied to the text of the path or to a folder of the user's session would miss the first
// instance.
void TestShellStartup::oneInstancePerProgramFolder_data()
{
    QTest::addColumn<QString>("reach");
    QTest::newRow("same path, another runtime folder") << "runtime";
    QTest::newRow("symbolic link") << "link";
    QTest::newRow("relative path") << "relative";
    QTest::newRow("path with dot segments") << "dots";
}

// The running instance is this test; the second program reaches the same folder another way.
void TestShellStartup::oneInstancePerProgramFolder()
{
    QFETCH(QString, reach);
    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    kal::ToolApplicationHull *hull = kal::ToolApplicationHull::instance();
    // From here this test process holds the lock, in the role of the instance that was started
    // first.
    QVERIFY(hull->startApp());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QString programHome = home.path();
    if (reach == QLatin1String("runtime")) {
        QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("runtime")));
        // A runtime folder is expected to be open to its owner alone, and Qt checks its
        // permissions before using it.
        QFile::setPermissions(elsewhere.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), elsewhere.filePath(QStringLiteral("runtime")));
        // The temporary folder is moved as well, so a lock kept there would not be seen by the
        // second program either.
        environment.insert(QStringLiteral("TMPDIR"), elsewhere.path());
    } else if (reach == QLatin1String("link")) {
        programHome = elsewhere.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(home.path(), programHome));
    } else if (reach == QLatin1String("relative")) {
        // A relative path counts from the working directory, so the program is started in the
        // parent folder and given "./" and the folder's name.
        program.setWorkingDirectory(QFileInfo(home.path()).path());
        programHome = QStringLiteral("./") + QFileInfo(home.path()).fileName();
    } else {
        // For a folder /a/b this gives "/a/b/./../b/": the same place, with dot segments and a
        // slash at the end.
        programHome = home.path() + QStringLiteral("/./../") + QFileInfo(home.path()).fileName() + QLatin1Char('/');
    }
    environment.insert(QStringLiteral("CORVEX_HOME"), programHome);
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/Corvex"), QStringList());
    const bool ended = program.waitForFinished(15000);
    if (!ended)
        program.kill();
    // Comes before the checks, because a failed check leaves the function at once and the hull
    // would stay started for the tests that follow. The outcome was saved in "ended" for this
    // reason.
    hull->distory();
    QVERIFY2(ended, "a second instance started on the same program folder");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(program.readAllStandardError().contains("another instance is running"));
}

namespace {

// Runs a program as an unprivileged user when the test runs as root, whom no process can keep out.
QStringList unprivileged(const QStringList &command)
{
    // Root may read the environment of any process, so a reader running as root would prove
    // nothing. The command is put behind setpriv, which changes user and group, drops the extra
    // groups and then becomes the command, keeping the process id. The "--" keeps setpriv from
    // taking the command's options as its own.
    if (::geteuid() != 0)
        return command;
    return QStringList{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), QStringLiteral("--")}
    + command;
}

// Whether another process of the same user may read the environment (and so the memory) of process pid.
bool environmentReadable(qint64 pid)
{
    // The kernel lets a process read another's environ file under the same rule as tracing it, so
    // cat serves as the probe. False also comes back if cat cannot start or the process has gone,
    // so a caller must make sure by other means that the process runs and that the probe works.
    QProcess reader;
    const QStringList command = unprivileged({QStringLiteral("cat"), QStringLiteral("/proc/%1/environ").arg(pid)});
    reader.start(command.first(), command.mid(1));
    return reader.waitForFinished(10000) && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0;
}

} // namespace

// A running Corvex leaves no core file and lets no other process of its user read its memory.
void TestShellStartup::runningProgramKeepsItsMemoryPrivate()
{
    // Tries the probe on an ordinary process first, then starts the program, waits for its lock
    // and looks at its core limit and its environment.
    ShellTestHome home;
    home.writeSetup(0, 1);
    home.writeUpgrade(QStringLiteral("0"), QStringLiteral("1"));
    QVERIFY(home.installPlugin(QStringLiteral("WidgetPlugin.so")));
    // The unprivileged program writes its lock into its folder.
    for (const QString &folder : {QFileInfo(home.path()).path(), home.path()})
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);

    // The check itself can see a process that does not protect itself.
    QProcess plain;
    const QStringList sleeper = unprivileged({QStringLiteral("sleep"), QStringLiteral("30")});
    plain.start(sleeper.first(), sleeper.mid(1));
    QVERIFY(plain.waitForStarted());
    // Tried repeatedly, because waitForStarted() may return while setpriv is still on its way to
    // becoming the sleep command. A success here gives the later refusal its meaning.
    QTRY_VERIFY(environmentReadable(plain.processId()));
    plain.kill();
    plain.waitForFinished();

    // The program's own runtime folder, where an instance lock may lie too.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The runtime folder was made by root, but the program runs under the other user, who must own
    // the folder to use it.
    if (::geteuid() == 0)
        QVERIFY(::chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) == 0);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CORVEX_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    program.setProcessEnvironment(environment);
    const QStringList command = unprivileged({qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/Corvex")});
    program.start(command.first(), command.mid(1));
    QVERIFY(program.waitForStarted());
    // Holding its instance lock, it is past its first steps.
    const bool started = QTest::qWaitFor(
        [&] {
            const QStringList locks{QStringLiteral("*.lock")};
            return program.state() != QProcess::Running
                || !QDir(home.path()).entryList(locks, QDir::Hidden | QDir::Files).isEmpty()
                || !QDir(runtime.path()).entryList(locks, QDir::Hidden | QDir::Files).isEmpty();
        },
        15000);
    QVERIFY2(started && program.state() == QProcess::Running, program.readAllStandardError().constData());

    QFile limits(QStringLiteral("/proc/%1/limits").arg(program.processId()));
    QVERIFY(limits.open(QIODevice::ReadOnly));
    QByteArray coreLine;
    // The columns of this file are padded with blanks; simplified() reduces them to single ones,
    // so the line can be compared as a whole.
    for (const QByteArray &line : limits.readAll().split('\n')) {
        if (line.startsWith("Max core file size"))
            coreLine = line.simplified();
    }
    // Probed while the program still runs, since its entry under /proc disappears with it. The
    // checks come after the kill, so a failed one does not leave the program running.
    const bool readable = environmentReadable(program.processId());
    program.kill();
    program.waitForFinished();
    // The two zeros are the soft and the hard limit. With the hard limit at 0 as well, an
    // unprivileged process cannot raise the soft one again.
    QCOMPARE(coreLine, QByteArray("Max core file size 0 0 bytes"));
    QVERIFY2(!readable, "another process of the user reads the program's environment");
}

// Creates the application object and runs the class above. The class is declared in a source file
// and not in a header, so its moc output has to be included here for its slots to be found.
QTEST_MAIN(TestShellStartup)
#include "tst_shell_startup.moc"
