// The upgrade-time dialog: its checks on OK, the file it writes and how it reads a hand-edited file.
#include "ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.h"
#include "Common/UpdateTimeConfig.h"

#include "TestProgramFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

using CorvexPlugin::UpdateTimeConfigItem;
using CorvexPlugin::UpdateTimeDialog;

namespace {

struct Period
{
    bool checked;
    QString begin;
    QString end;
};

const char *const StartNames[] = {"timeEdit_1", "timeEdit_3", "timeEdit_5"};
const char *const EndNames[] = {"timeEdit_2", "timeEdit_4", "timeEdit_6"};
const char *const BoxNames[] = {"checkBox", "checkBox_1", "checkBox_2"};

// The dialog clears the edits' object names (an error mark sets one): find them by their place in the form.
QTimeEdit *edit(UpdateTimeDialog &dialog, const char *name)
{
    const int number = QByteArray(name).mid(int(strlen("timeEdit_"))).toInt();
    return dialog.findChildren<QTimeEdit *>().value(number - 1);
}

} // namespace

Q_DECLARE_METATYPE(QList<Period>)

class TestUpgradeuiUpdateTimeDialog : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_folder;

    QString configPath() const { return m_folder.filePath(QStringLiteral("UpdateTimeConfig.xml")); }
    // The periods (1-3) whose edits carry the error mark.
    static QList<int> markedPeriods(UpdateTimeDialog &dialog)
    {
        QList<int> marked;
        const QList<QTimeEdit *> edits = dialog.findChildren<QTimeEdit *>(QStringLiteral("TimeEditError"));
        for (QTimeEdit *markedEdit : edits) {
            const int period = markedEdit->property("period").toInt();
            if (!marked.contains(period))
                marked << period;
        }
        std::sort(marked.begin(), marked.end());
        return marked;
    }
    static void fill(UpdateTimeDialog &dialog, const QList<Period> &periods)
    {
        for (int i = 0; i < 3; ++i) {
            QTimeEdit *start = edit(dialog, StartNames[i]);
            QTimeEdit *end = edit(dialog, EndNames[i]);
            // Object names change when an edit is marked; keep the period on the widget for the check.
            start->setProperty("period", i + 1);
            end->setProperty("period", i + 1);
            dialog.findChild<QCheckBox *>(QLatin1String(BoxNames[i]))->setChecked(periods[i].checked);
            start->setTime(QTime::fromString(periods[i].begin, QStringLiteral("HH:mm:ss")));
            end->setTime(QTime::fromString(periods[i].end, QStringLiteral("HH:mm:ss")));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }
    void init() { QFile::remove(configPath()); }

    void checksOnOk_data();
    void checksOnOk();
    void writesTheFileByteForByte();
    void noPeriodWritesTheRootAlone();
    void readsAHandEditedFile();
    void failedSaveKeepsTheDialogAndTheOldFile();
    void uncheckingDisablesTheEdits();
};

void TestUpgradeuiUpdateTimeDialog::checksOnOk_data()
{
    QTest::addColumn<QList<Period>>("periods");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("marked");
    const QString order = QStringLiteral("Start time cannot be greater than end time!");
    const QString overlap = QStringLiteral("Time period cannot have intersection!");
    const Period off{false, "00:00:00", "00:00:00"};
    QTest::newRow("start equals end") << QList<Period>{{true, "10:00:00", "10:00:00"}, off, off} << false << order
                                      << QList<int>{1};
    QTest::newRow("period 3 reversed") << QList<Period>{off, off, {true, "18:00:00", "08:00:00"}} << false << order
                                       << QList<int>{3};
    QTest::newRow("shared end point") << QList<Period>{{true, "08:00:00", "12:00:00"},
                                                       {true, "12:00:00", "14:00:00"},
                                                       off}
                                      << false << overlap << QList<int>{1, 2};
    QTest::newRow("one second apart") << QList<Period>{{true, "08:00:00", "12:00:00"},
                                                       {true, "12:00:01", "14:00:00"},
                                                       off}
                                      << true << QString() << QList<int>{};
    QTest::newRow("2 and 3 overlap") << QList<Period>{off,
                                                      {true, "10:00:00", "11:00:00"},
                                                      {true, "10:30:00", "12:00:00"}}
                                     << false << overlap << QList<int>{2, 3};
    QTest::newRow("3 overlaps 1 first") << QList<Period>{{true, "08:00:00", "09:00:00"},
                                                         {true, "10:00:00", "11:00:00"},
                                                         {true, "07:00:00", "12:00:00"}}
                                        << false << overlap << QList<int>{1, 3};
    QTest::newRow("unchecked reversed ignored")
        << QList<Period>{{true, "08:00:00", "09:00:00"}, {false, "18:00:00", "08:00:00"}, off} << true << QString()
        << QList<int>{};
}

void TestUpgradeuiUpdateTimeDialog::checksOnOk()
{
    QFETCH(QList<Period>, periods);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    QFETCH(QList<int>, marked);
    UpdateTimeDialog dialog;
    fill(dialog, periods);
    dialog.confirmButton()->click();
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(QFile::exists(configPath()), accepted);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("labelText"))->text(), message);
    QCOMPARE(markedPeriods(dialog), marked);
}

void TestUpgradeuiUpdateTimeDialog::writesTheFileByteForByte()
{
    UpdateTimeDialog dialog;
    fill(dialog, {{true, "08:00:00", "12:00:00"}, {false, "00:00:00", "00:00:00"}, {true, "13:30:00", "18:00:00"}});
    dialog.confirmButton()->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(
        m_folder.readFile(QStringLiteral("UpdateTimeConfig.xml")),
        QByteArray("<UpdateTimeConfig>\r\n<TimeConfig>\r\n<ID>1</ID>\r\n"
                   "<BeginTime hour=\"8\" minute=\"0\" second=\"0\"/>\r\n"
                   "<EndTime hour=\"12\" minute=\"0\" second=\"0\"/>\r\n</TimeConfig>\r\n<TimeConfig>\r\n"
                   "<ID>3</ID>\r\n<BeginTime hour=\"13\" minute=\"30\" second=\"0\"/>\r\n"
                   "<EndTime hour=\"18\" minute=\"0\" second=\"0\"/>\r\n</TimeConfig>\r\n</UpdateTimeConfig>\r\n"));
    const QVector<UpdateTimeConfigItem> periods = dialog.getTimePeriods();
    QCOMPARE(periods.size(), 2);
    QCOMPARE(periods[1].id, 3);
    QCOMPARE(periods[1].beginTime, QTime(13, 30));
}

void TestUpgradeuiUpdateTimeDialog::noPeriodWritesTheRootAlone()
{
    UpdateTimeDialog dialog;
    dialog.confirmButton()->click();
    QCOMPARE(m_folder.readFile(QStringLiteral("UpdateTimeConfig.xml")), QByteArray("<UpdateTimeConfig/>\r\n"));
    QVERIFY(CorvexPlugin::readUpdateTimeConfig(configPath()).isEmpty());
}

void TestUpgradeuiUpdateTimeDialog::readsAHandEditedFile()
{
    QVERIFY(
        m_folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"),
                           "<UpdateTimeConfig><TimeConfig><ID>2</ID><BeginTime hour=\"25\" minute=\"0\" second=\"0\"/>"
                           "<EndTime hour=\"9\" minute=\"30\" second=\"5\"/></TimeConfig>"
                           "<TimeConfig><ID>7</ID><BeginTime hour=\"1\"/><EndTime hour=\"2\"/></TimeConfig>"
                           "<TimeConfig><ID>3</ID><EndTime hour=\"6\"/><BeginTime hour=\"5\"/></TimeConfig>"
                           "</UpdateTimeConfig>"));
    UpdateTimeDialog dialog;
    const QVector<UpdateTimeConfigItem> items = dialog.getTimePeriods();
    QCOMPARE(items.size(), 3);
    QVERIFY(!items[0].beginTime.isValid());
    QCOMPARE(items[0].endTime, QTime(9, 30, 5));
    // EndTime before BeginTime: the forward search finds the start and never the end.
    QCOMPARE(items[2].beginTime, QTime(5, 0));
    QVERIFY(items[2].endTime.isNull());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_1"))->isChecked());
    QCOMPARE(edit(dialog, "timeEdit_3")->time(), QTime(0, 0));
    QCOMPARE(edit(dialog, "timeEdit_4")->time(), QTime(9, 30, 5));
    QVERIFY(!edit(dialog, "timeEdit_1")->isEnabled());
}

void TestUpgradeuiUpdateTimeDialog::failedSaveKeepsTheDialogAndTheOldFile()
{
    const QByteArray old("<UpdateTimeConfig/>\r\n");
    QVERIFY(m_folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"), old));
    const QFile::Permissions permissions = QFile(m_folder.path()).permissions();
    QVERIFY(QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(m_folder.filePath(QStringLiteral("probe")));
    const bool folderStaysWritable = probe.open(QIODevice::WriteOnly);
    if (folderStaysWritable) {
        // A user who writes anywhere: point the file into a folder that does not exist instead.
        probe.remove();
        QFile::setPermissions(m_folder.path(), permissions);
        QFile::remove(configPath());
        QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("missing/UpdateTimeConfig.xml")), configPath()));
    }
    UpdateTimeDialog dialog;
    fill(dialog, {{true, "08:00:00", "12:00:00"}, {false, "00:00:00", "00:00:00"}, {false, "00:00:00", "00:00:00"}});
    dialog.confirmButton()->click();
    QFile::setPermissions(m_folder.path(), permissions);
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelText"))->text().contains(QStringLiteral("Failed to save")));
    if (folderStaysWritable)
        QVERIFY(QFileInfo(configPath()).isSymLink() && !QFile::exists(configPath()));
    else
        QCOMPARE(m_folder.readFile(QStringLiteral("UpdateTimeConfig.xml")), old);
}

void TestUpgradeuiUpdateTimeDialog::uncheckingDisablesTheEdits()
{
    UpdateTimeDialog dialog;
    QCheckBox *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_2"));
    edit(dialog, "timeEdit_5")->setTime(QTime(3, 4, 5));
    box->setChecked(true);
    QVERIFY(edit(dialog, "timeEdit_5")->isEnabled());
    box->setChecked(false);
    QVERIFY(!edit(dialog, "timeEdit_5")->isEnabled() && !edit(dialog, "timeEdit_6")->isEnabled());
    box->setChecked(true);
    QCOMPARE(edit(dialog, "timeEdit_5")->time(), QTime(3, 4, 5));
}

QTEST_MAIN(TestUpgradeuiUpdateTimeDialog)
#include "tst_upgradeui_update_time_dialog.moc"
