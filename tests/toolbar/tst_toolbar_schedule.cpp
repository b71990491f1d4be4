/*
 * Tests the schedule strip of the tool bar together with the daily-window logic behind it, from
 * the plain evaluation function and the XML reader up to the live widget. The widget tests set a
 * work mode or pass a result, then look up child labels and buttons by object name, so those names
 * are part of what is checked. Time comes from a TestClock handed to the strip before its watch
 * starts. The watch reports from another thread, so label texts are polled rather than compared at
 * once. Questions put to the user are answered by a global answer function, which must be reset
 * afterwards.
 */
#include "TestProgramFolder.h"
#include "TestTime.h"

#include "Common/UpdateTimeConfig.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "kalui/ModalAnswer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace CorvexPlugin;

// Lets the vector travel through a QtTest data column and QFETCH. The macro has to stand at global
// scope with the full type name, ahead of its first use as a column type.
Q_DECLARE_METATYPE(QVector<CorvexPlugin::UpgradeWindowWatch::Window>)

namespace {

using Window = UpgradeWindowWatch::Window;

// Two windows, 01:00 to 02:00 and 22:00 to 23:00, the same pair that windowVerdicts_data builds by
// hand. Expected texts such as 22:00:00 and 01:00:00 follow from these hours.
const QByteArray kTwoWindows = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UpdateTimeConfig>\n"
                               "<TimeConfig><ID>1</ID><BeginTime hour=\"1\" minute=\"0\" second=\"0\"/>"
                               "<EndTime hour=\"2\" minute=\"0\" second=\"0\"/></TimeConfig>\n"
                               "<TimeConfig><ID>2</ID><BeginTime hour=\"22\" minute=\"0\" second=\"0\"/>"
                               "<EndTime hour=\"23\" minute=\"0\" second=\"0\"/></TimeConfig>\n"
                               "</UpdateTimeConfig>\n";

// The name must belong to a QLabel inside the bar, because the lookup result is used without a
// null check.
QString labelText(SheduleStateBar &bar, const char *name)
{
    return bar.findChild<QLabel *>(QLatin1String(name))->text();
}

// Looks the child up as a plain QWidget, so one helper serves visibility checks on labels and
// buttons alike; callers cast to QAbstractButton when they need click().
QWidget *child(SheduleStateBar &bar, const char *name)
{
    return bar.findChild<QWidget *>(QLatin1String(name));
}

// A clock the test sets; it remembers whether it was ever read on the GUI thread.
struct TestClock
{
    // Starts at noon, 43,200,000 ms after midnight, which lies between the two windows of
    // kTwoWindows. It is atomic because the test writes it while the watch's thread reads it.
    std::atomic<int> msecs{12 * 3600 * 1000};
    std::atomic<bool> readOnGuiThread{false};
    // Taken when the clock is constructed, so a TestClock has to be created on the GUI thread.
    QThread *guiThread = QThread::currentThread();

    // The returned function keeps a pointer to this clock, so the clock must outlive the bar that
    // calls it. The tests declare the clock before the bar, which destroys them in the right
    // order.
    UpgradeWindowWatch::Clock function()
    {
        return [this] {
            // The flag is set and never cleared, so one check at the end of a test covers the
            // reads of the whole run.
            if (QThread::currentThread() == guiThread)
                readOnGuiThread = true;
            return QTime::fromMSecsSinceStartOfDay(msecs);
        };
    }
    void set(const QTime &time) { msecs = time.msecsSinceStartOfDay(); }
};

} // namespace

// A slot whose name ends in _data fills the rows for the slot it is named after; QtTest then runs
// that slot once per row.
class TestToolbarSchedule : public QObject
{
    Q_OBJECT

private slots:
    void windowVerdicts_data();
    void windowVerdicts();
    void readsTheWindowFile();
    void watchFollowsTheClockOffTheGuiThread();
    void stoppingNeverWaits();
    void results_data();
    void results();
    void cancelAsksFirst();
    void continueButton();
};

void TestToolbarSchedule::windowVerdicts_data()
{
    QTest::addColumn<QVector<Window>>("windows");
    QTest::addColumn<QTime>("now");
    // The verdict kind travels as an int, which spares the enum a metatype declaration of its own.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QTime>("start");
    const QVector<Window> two{{QTime(1, 0), QTime(2, 0)}, {QTime(22, 0), QTime(23, 0)}};
    using V = UpgradeWindowWatch::Verdict;
    // Without windows there is no restriction. The start column is compared in every row, so
    // verdicts that carry no start expect a null time.
    QTest::newRow("no window") << QVector<Window>{} << QTime(12, 0) << int(V::Upgrading) << QTime();
    QTest::newRow("noon") << two << QTime(12, 0) << int(V::StartsAt) << QTime(22, 0);
    // At 23:30 both starts of the day have passed, so the answer wraps round to the earliest
    // start, 01:00.
    QTest::newRow("after the last") << two << QTime(23, 30) << int(V::StartsAt) << QTime(1, 0);
    // This row and the next one fix both ends of a window as inclusive: 22:00:00 and 23:00:00
    // still count as inside.
    QTest::newRow("at a start") << two << QTime(22, 0) << int(V::Upgrading) << QTime();
    QTest::newRow("at an end") << two << QTime(23, 0) << int(V::Upgrading) << QTime();
    QTest::newRow("early morning") << two << QTime(0, 30) << int(V::StartsAt) << QTime(1, 0);
    // The end lies before the beginning. Such a window is not read as passing midnight: 23:00 is
    // after 22:00 but not before 06:00, so it is outside, yet 22:00 is still offered as the next
    // start.
    const QVector<Window> inverted{{QTime(22, 0), QTime(6, 0)}};
    QTest::newRow("inverted holds nothing") << inverted << QTime(23, 0) << int(V::StartsAt) << QTime(22, 0);
    QTest::newRow("inverted start counts") << inverted << QTime(12, 0) << int(V::StartsAt) << QTime(22, 0);
    // Null times neither contain the present time nor offer a start, which leaves nothing to
    // announce, hence Keep.
    QTest::newRow("null ends") << QVector<Window>{{QTime(), QTime()}} << QTime(12, 0) << int(V::Keep) << QTime();
}

void TestToolbarSchedule::windowVerdicts()
{
    QFETCH(QVector<Window>, windows);
    QFETCH(QTime, now);
    QFETCH(int, kind);
    QFETCH(QTime, start);
    // The evaluation depends on its two arguments alone, so this test needs no widget, file or
    // watch.
    const UpgradeWindowWatch::Verdict verdict = UpgradeWindowWatch::evaluate(now, windows);
    QCOMPARE(int(verdict.kind), kind);
    QCOMPARE(verdict.start, start);
}

void TestToolbarSchedule::readsTheWindowFile()
{
    TestProgramFolder folder;
    QVERIFY(folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"), kTwoWindows));
    const QVector<UpdateTimeConfigItem> items = readUpdateTimeConfig(
        folder.filePath(QStringLiteral("UpdateTimeConfig.xml")));
    // QCOMPARE leaves the function when it fails, so this size check also protects the at(1) calls
    // below.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).id, 2);
    QCOMPARE(items.at(1).beginTime, QTime(22, 0));
    QCOMPARE(items.at(1).endTime, QTime(23, 0));

    // An entry with neither ID nor EndTime is still kept. The absent end comes back as a null
    // time, the case that the "null ends" row covers for the evaluation.
    QVERIFY(folder.writeFile(QStringLiteral("partial.xml"),
                             "<UpdateTimeConfig><TimeConfig><BeginTime hour=\"3\" minute=\"4\" second=\"5\"/>"
                             "</TimeConfig></UpdateTimeConfig>"));
    const QVector<UpdateTimeConfigItem> partial = readUpdateTimeConfig(folder.filePath(QStringLiteral("partial.xml")));
    QCOMPARE(partial.size(), 1);
    QCOMPARE(partial.at(0).beginTime, QTime(3, 4, 5));
    QVERIFY(partial.at(0).endTime.isNull());
    // A file that does not exist and, below, a file with a foreign root element both read as an
    // empty list, which the evaluation treats as no restriction.
    QVERIFY(readUpdateTimeConfig(folder.filePath(QStringLiteral("missing.xml"))).isEmpty());
    QVERIFY(folder.writeFile(QStringLiteral("other.xml"), "<Other><TimeConfig/></Other>"));
    QVERIFY(readUpdateTimeConfig(folder.filePath(QStringLiteral("other.xml"))).isEmpty());
}

void TestToolbarSchedule::watchFollowsTheClockOffTheGuiThread()
{
    TestProgramFolder folder;
    QVERIFY(folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"), kTwoWindows));
    TestClock clock;
    SheduleStateBar bar(nullptr);
    // Clock and interval are set before work mode 4 starts the watch, so that even the first round
    // sees the test's noon and the short interval.
    bar.setClock(clock.function());
    bar.setWatchInterval(20);
    bar.setWorkMode(4);
    QVERIFY(bar.isWatchRunning());
    // The watch reads its windows and reports on its own time, so the label is polled. Noon gives
    // the later start of the day, 22:00.
    QTRY_COMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrade start time is 22:00:00."));
    QCOMPARE(labelText(bar, "SectionTitleLabel"), QStringLiteral("Upgrade progress"));
    clock.set(QTime(22, 30));
    QTRY_COMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrading"));
    clock.set(QTime(23, 30));
    QTRY_COMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrade start time is 01:00:00."));

    // New windows from the upgrade-time dialog take effect at the next round.
    bar.setUpgradePeriods({{1, QTime(23, 0), QTime(23, 59)}});
    // The clock still stands at 23:30, where the old windows gave 01:00:00. Only the new window
    // from 23:00 to 23:59 can turn the text into Upgrading.
    QTRY_COMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrading"));

    // The end of the run stops the watch; its texts stay.
    bar.onShowResult(1, 100, 3, 2, 1);
    QVERIFY(!bar.isWatchRunning());
    QCOMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrade finish"));
    // A watch still running would now announce 23:00:00. The 100 ms wait covers about five rounds
    // of 20 ms, enough for such a text to show up.
    clock.set(QTime(12, 0));
    QTest::qWait(100);
    QCOMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrade finish"));
    QVERIFY(!clock.readOnGuiThread);
}

void TestToolbarSchedule::stoppingNeverWaits()
{
    TestProgramFolder folder;
    QVERIFY(folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"), kTwoWindows));
    TestClock clock;
    SheduleStateBar bar(nullptr);
    // The clock stays at noon, so a late round would write "Upgrade start time is 22:00:00." and
    // could not be mistaken for the "Upgrading" that mode 1 leaves behind.
    bar.setClock(clock.function());
    QElapsedTimer timer;
    timer.start();
    // A stop that waited for the watch's round would cost up to a second each time.
    for (int i = 0; i < 20; ++i) {
        // Mode 4 starts the watch and mode 1 stops it. Twenty pairs in a row make even a short
        // wait per stop add up past the limit.
        bar.setWorkMode(4);
        bar.setWorkMode(1);
    }
    QVERIFY2(timer.elapsed() < TestTime::bound(1000), qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!bar.isWatchRunning());
    // No report of a stopped round reaches the labels.
    QTest::qWait(300);
    QCOMPARE(labelText(bar, "sectionStateTitle"), QStringLiteral("Upgrading"));
    QCOMPARE(labelText(bar, "SectionTitleLabel"), QStringLiteral("Upgrade progress"));

    // Destroying the strip while its watch runs ends promptly.
    auto *running = new SheduleStateBar(nullptr);
    running->setWorkMode(4);
    // Gives the watch time to get going, so that the deletion meets a running one; the timer is
    // restarted afterwards to measure the deletion alone.
    QTest::qWait(50);
    timer.restart();
    delete running;
    QVERIFY(timer.elapsed() < TestTime::bound(900));
}

void TestToolbarSchedule::results_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("closeShown");
    // Mode 6 selects the "Issued" texts and mode 1 the "Upgrade" ones. Progress 100 switches to
    // the finished text and shows the close button in place of the stop button.
    QTest::newRow("upload done") << 6 << 1 << 100 << "Issued progress"
                                 << "Issued finish" << true;
    QTest::newRow("upgrade done") << 1 << 1 << 100 << "Upgrade progress"
                                  << "Upgrade finish" << true;
    QTest::newRow("upgrade running") << 1 << 1 << 40 << "Upgrade progress"
                                     << "Upgrading" << false;
    QTest::newRow("upload running") << 6 << 1 << 40 << "Issued progress"
                                    << "Issueding" << false;
    // Type 12 takes precedence over the mode: the mode is 1 here too, yet title and state are
    // those of the fast configuration.
    QTest::newRow("fast config running") << 1 << 12 << 50 << "Fast Config"
                                         << "Configing" << false;
    QTest::newRow("fast config done") << 1 << 12 << 100 << "Fast Config"
                                      << "Config finish" << true;
}

void TestToolbarSchedule::results()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(int, progress);
    QFETCH(QString, title);
    QFETCH(QString, state);
    QFETCH(bool, closeShown);
    SheduleStateBar bar(nullptr);
    // isVisible() is false for a child whose parent is hidden, so the visibility checks below need
    // the bar shown.
    bar.show();
    bar.setWorkMode(mode);
    // Total, succeeded and failed are three different numbers, so counts that land in the wrong
    // label are noticed.
    bar.onShowResult(type, progress, 7, 5, 2);
    QCOMPARE(labelText(bar, "SectionTitleLabel"), title);
    QCOMPARE(labelText(bar, "sectionStateTitle"), state);
    QCOMPARE(bar.findChild<QProgressBar *>(QStringLiteral("valueProgressBar"))->value(), progress);
    QCOMPARE(labelText(bar, "totalLable"), QStringLiteral("7"));
    QCOMPARE(labelText(bar, "successLabel"), QStringLiteral("5"));
    QCOMPARE(labelText(bar, "failedLabel"), QStringLiteral("2"));
    QCOMPARE(child(bar, "closBtn")->isVisible(), closeShown);
    QCOMPARE(child(bar, "stopBtn")->isVisible(), !closeShown);
}

void TestToolbarSchedule::cancelAsksFirst()
{
    SheduleStateBar bar(nullptr);
    QSignalSpy cancel(&bar, &SheduleStateBar::signalCancelClicked);
    QSignalSpy cover(&bar, &SheduleStateBar::signalNeedCover);
    QSignalSpy uncover(&bar, &SheduleStateBar::signalDisCover);
    QString question;
    // Stands in for the user. The returned value is the dialog's answer: 0 declines and 1
    // confirms.
    kalui::SetModalAnswerFunction([&question](QDialog *dialog) {
        question = dialog->findChild<QLabel *>(QStringLiteral("textLabel"))->text();
        return 0;
    });
    qobject_cast<QAbstractButton *>(child(bar, "stopBtn"))->click();
    QCOMPARE(question, QStringLiteral("Are you sure to cancel upgrade?"));
    QCOMPARE(cancel.count(), 0);
    // Covering and uncovering come as a pair even when the user declines; otherwise the cover
    // would stay in place.
    QCOMPARE(cover.count(), 1);
    QCOMPARE(uncover.count(), 1);
    kalui::SetModalAnswerFunction([](QDialog *) { return 1; });
    // Calls the slot directly instead of clicking, this time with a confirming answer. Counts go
    // on from the first round, so uncover reaches 2 while cancel reaches 1.
    bar.onCancelClicked();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(uncover.count(), 2);
    // The answer function is shared by the whole process, so it is taken back before other tests
    // run.
    kalui::SetModalAnswerFunction(nullptr);
}

void TestToolbarSchedule::continueButton()
{
    SheduleStateBar bar(nullptr);
    bar.show();
    QVERIFY(!child(bar, "continueBtn")->isVisible());
    // The continue button takes the place of the state label; the two are never expected to be
    // visible together.
    bar.setContinueVisible(true);
    QVERIFY(child(bar, "continueBtn")->isVisible());
    QVERIFY(!child(bar, "sectionStateTitle")->isVisible());
    QCOMPARE(child(bar, "continueBtn")->toolTip(), QStringLiteral("Continue upgrading"));
    QSignalSpy resumed(&bar, &SheduleStateBar::signalContinueUpgrade);
    QSignalSpy closed(&bar, &SheduleStateBar::signalCloseClicked);
    // One click both emits the signal and ends the continue state, bringing the state label back
    // without another call to setContinueVisible.
    qobject_cast<QAbstractButton *>(child(bar, "continueBtn"))->click();
    QCOMPARE(resumed.count(), 1);
    QVERIFY(!child(bar, "continueBtn")->isVisible());
    QVERIFY(child(bar, "sectionStateTitle")->isVisible());
    qobject_cast<QAbstractButton *>(child(bar, "closBtn"))->click();
    QCOMPARE(closed.count(), 1);
}

// Supplies the QApplication that widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestToolbarSchedule)
#include "tst_toolbar_schedule.moc"
