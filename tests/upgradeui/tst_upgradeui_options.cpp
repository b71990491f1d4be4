// The upgrade options panel: the local-upgrade folder check with the package rows it stores, and its other checks.
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"

#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/ExcelDeal.h"
#include "ui/Tips/TipMessageItem.h"

#include "TestProgramFolder.h"

#include "kalui/MultiStateLineEdit.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"
#include "kalui/UiSingleton.h"

#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using CorvexPlugin::UpgradeDialog;

namespace {

// One spreadsheet row: 13 cells, firmware code in cell 11.
QList<QVariant> packageRow(const QString &code, const QString &version)
{
    QList<QVariant> row;
    // Filler texts c0 to c12 differ per column, so a value taken from the wrong cell can be
    // recognised in a failed comparison.
    for (int i = 0; i < 13; ++i)
        row << QStringLiteral("c%1").arg(i);
    row[6] = version;
    row[11] = code;
    return row;
}

} // namespace

// The slots share one program folder and one open database, so rows and settings files outlast a
// slot. A slot that depends on them sets them up first, and the settings files are removed at the
// end.
class TestUpgradeuiOptions : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_folder;

    // Builds a local-upgrade folder: "sub" makes a sub-folder with one .dav, "sub/2" one with two, "x.xlsx" a
    // spreadsheet in the root whose rows list `code` with the version named after it.
    QString makeFolder(const QString &name, const QStringList &layout, const QString &code = QStringLiteral("FW1"))
    {
        const QString root = m_folder.filePath(name);
        // Data rows reuse the same folder name, so the packages of the row before must go or they
        // would be counted as well.
        QDir(root).removeRecursively();
        QDir().mkpath(root);
        for (const QString &item : layout) {
            if (item.endsWith(QLatin1String(".xlsx"))) {
                ExcelDeal excel;
                // Takes up to six characters between the first and second underscore:
                // "X_200101__dst_dev_codes.xlsx" gives "200101". "A__dst_dev_codes.xlsx" has
                // nothing between them and "other.xlsx" has no underscore, so the whole file name
                // becomes the version.
                const QString version = item.section(QLatin1Char('_'), 1, 1).left(6);
                // The first row is the heading, the second the package. A failed export returns an
                // empty path, which localFolderCheck tests for.
                if (!excel.exportTable(root + QLatin1Char('/') + item,
                                       {packageRow(QStringLiteral("code"), QStringLiteral("version")),
                                        packageRow(code, version.isEmpty() ? item : version)}))
                    return QString();
                continue;
            }
            const QString folder = item.section(QLatin1Char('/'), 0, 0);
            QDir().mkpath(root + QLatin1Char('/') + folder);
            // "A/2" gives folder A with fw0.dav and fw1.dav; plain "A" gives it one file.
            const int davs = item.contains(QLatin1Char('/')) ? item.section(QLatin1Char('/'), 1).toInt() : 1;
            for (int i = 0; i < davs; ++i)
                TestProgramFolder::writeTo(QStringLiteral("%1/%2/fw%3.dav").arg(root, folder).arg(i), "dav");
        }
        return root;
    }
    // Reads the table over a connection of its own and writes each row as code=version@folder, for
    // example "FW1=200102@Y_200102;". The folder is the last one in the stored path, so the text
    // does not depend on where the test folder lies.
    static QString storedPackages(const QString &database)
    {
        QString result;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            db.setDatabaseName(database);
            db.open();
            QSqlQuery query(QStringLiteral("SELECT firmWareCode, firmWareVersion, path FROM UpdateFileInfo_Table"), db);
            while (query.next())
                result += QStringLiteral("%1=%2@%3;")
                              .arg(query.value(0).toString(), query.value(1).toString(),
                                   QFileInfo(query.value(2).toString()).dir().dirName());
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        return result;
    }
    // The button comes first, because changing the method can rewrite the path box, as
    // pathAndModuleChecks shows for online and file. A path entered before it could be lost.
    static void chooseLocal(UpgradeDialog &panel, const QString &path)
    {
        panel.findChild<QRadioButton *>(QStringLiteral("localUpgradeRadioButton"))->click();
        panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The same file that storedPackages reads, opened before the first panel stores packages.
        QVERIFY(kalui::UiSingleton<CorvexPlugin::DatabaseHandler>::instance()->openDatabase(
            m_folder.filePath(QStringLiteral("DeviceInfoDB.db"))));
    }

    void localFolderCheck_data();
    void localFolderCheck();
    void laterPackageDateWins();
    void pathAndModuleChecks();
    void moduleNumberErrorClearsOnFocus();
    void unmatchedStoredCountNeverGivesZero();
    void startTimeHint_data();
    void startTimeHint();
    void exportRefusesItsOwnSource();
};

void TestUpgradeuiOptions::localFolderCheck_data()
{
    // An empty message stands for a folder that passes, and then the upgrade is expected to start.
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    // Both spreadsheets list FW1 and neither name carries a date, so one row is stored, the one
    // from A. Its version is the file name, as makeFolder sets it.
    QTest::newRow("valid A and B") << QStringList{"A", "B", "A__dst_dev_codes.xlsx", "B__dst_dev_codes.xlsx"}
                                   << QString() << QStringLiteral("FW1=A__dst_dev_codes.xlsx@A;");
    QTest::newRow("no sub-folder") << QStringList{} << QStringLiteral("Update Dav file does not exists.") << QString();
    QTest::newRow("two dav files") << QStringList{"A/2", "A__dst_dev_codes.xlsx"}
                                   << QStringLiteral("One folder can only have one Dav file.") << QString();
    // Two .dav files stand against three spreadsheets.
    QTest::newRow("extra spreadsheet") << QStringList{"A", "B", "A__dst_dev_codes.xlsx", "B__dst_dev_codes.xlsx",
                                                      "other.xlsx"}
                                       << QStringLiteral("The number of Dav files and excel files does not match ! ")
                                       << QString();
    // The counts agree here, but "a" does not match folder "A": the comparison of names is
    // case-sensitive.
    QTest::newRow("name case differs") << QStringList{"A", "B", "a__dst_dev_codes.xlsx", "B__dst_dev_codes.xlsx"}
                                       << QStringLiteral("The file name of Dav files and excel files does not match ! ")
                                       << QString();
}

void TestUpgradeuiOptions::localFolderCheck()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // A failed check leaves the rows of the last good one.
    QVERIFY(kalui::UiSingleton<CorvexPlugin::DatabaseHandler>::instance()->saveUpdateFileInfo({}));
    const QString root = makeFolder(QStringLiteral("local"), layout);
    QVERIFY(!root.isEmpty());
    UpgradeDialog panel;
    QSignalSpy started(&panel, &UpgradeDialog::signalStartUpgrade);
    chooseLocal(panel, root);
    // Stands in for a click on the confirm button: the panel checks its input and sends
    // signalStartUpgrade only when that passes.
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(started.count(), message.isEmpty() ? 1 : 0);
    auto *tip = panel.findChild<CorvexPlugin::TipMessageItem *>(QStringLiteral("errorFrame"));
    // The panel is not shown in this test, so isVisible() would be false in each case; isVisibleTo
    // asks whether the tip would show together with the panel.
    QCOMPARE(tip->isVisibleTo(&panel), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(tip->text(), message);
    // For a failed check this must be empty: the table was cleared above, so any row would come
    // from the refused folder.
    QCOMPARE(storedPackages(m_folder.filePath(QStringLiteral("DeviceInfoDB.db"))), stored);
    QCOMPARE(panel.getUpgradeMethod(), int(UpgradeDialog::Local));
}

// Three packages list the same code FW1. The row of 200102 replaces that of 200101, and the
// undated Z does not displace it although its name comes last.
void TestUpgradeuiOptions::laterPackageDateWins()
{
    const QString root = makeFolder(QStringLiteral("dated"),
                                    {"X_200101", "Y_200102", "Z", "X_200101__dst_dev_codes.xlsx",
                                     "Y_200102__dst_dev_codes.xlsx", "Z__dst_dev_codes.xlsx"});
    UpgradeDialog panel;
    chooseLocal(panel, root);
    QVERIFY(panel.isInputValid());
    QCOMPARE(storedPackages(m_folder.filePath(QStringLiteral("DeviceInfoDB.db"))),
             QStringLiteral("FW1=200102@Y_200102;"));
}

void TestUpgradeuiOptions::pathAndModuleChecks()
{
    UpgradeDialog panel;
    auto *path = panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    // Method button, optional module button, path, expected validity and module type. A path of
    // 260 characters passes, while 261 or none fails. MCU needs no number, but the card reader
    // with its number left empty fails despite a good path.
    const struct
    {
        const char *method;
        const char *kind;
        QString path;
        bool valid;
        int moduleType;
    } cases[] = {
        {"fileRadioButton", nullptr, QString(260, QLatin1Char('p')), true, 0},
        {"fileRadioButton", nullptr, QString(261, QLatin1Char('p')), false, 0},
        {"fileRadioButton", nullptr, QString(), false, 0},
        {"ModuleUpgradeRadioButton", "MCUButton", QStringLiteral("/fw.dav"), true, 1},
        {"ModuleUpgradeRadioButton", "CardReaderRadioButton", QStringLiteral("/fw.dav"), false, 2},
    };
    for (const auto &check : cases) {
        panel.findChild<QRadioButton *>(QLatin1String(check.method))->click();
        if (check.kind)
            panel.findChild<QRadioButton *>(QLatin1String(check.kind))->click();
        // Set after the buttons, since changing the method can alter the box.
        path->setEditText(check.path);
        QCOMPARE(panel.isInputValid(), check.valid);
        QCOMPARE(panel.getModuleType(), check.moduleType);
        // No number is typed in these cases, and an empty field counts as 0.
        QCOMPARE(panel.getModuleNumber(), 0);
    }
    // Online puts the download folder into the path box; going back to a file empties it.
    panel.findChild<QRadioButton *>(QStringLiteral("onLineRadioButton"))->click();
    QVERIFY(panel.getUpgradePath().endsWith(QLatin1String("Download")));
    panel.findChild<QRadioButton *>(QStringLiteral("fileRadioButton"))->click();
    QVERIFY(panel.getUpgradePath().isEmpty());
}

// The card reader's empty number marks the field and shows the tip; clicking into the field gives it back its
// normal look and hides the tip, as every inline error of the panels does.
void TestUpgradeuiOptions::moduleNumberErrorClearsOnFocus()
{
    UpgradeDialog panel;
    panel.show();
    // Keyboard focus goes to widgets of an active window only, and the error is cleared by the
    // field gaining focus, so the test waits for activation.
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.findChild<QRadioButton *>(QStringLiteral("ModuleUpgradeRadioButton"))->click();
    panel.findChild<QRadioButton *>(QStringLiteral("CardReaderRadioButton"))->click();
    // The path is good, so the missing number is the only reason left for the check to fail.
    panel.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(QStringLiteral("/fw.dav"));
    auto *number = panel.findChild<kalui::MultiStateLineEdit *>(QStringLiteral("lineEdit_ModuleNumber"));
    auto *tip = panel.findChild<QWidget *>(QStringLiteral("frame_CardLabel"));
    QVERIFY(number && tip);
    QVERIFY(number->isVisible());

    QVERIFY(!panel.isInputValid());
    QCOMPARE(number->lineEditState(), int(kalui::MultiStateLineEdit::ErrorState));
    QVERIFY(tip->isVisible());

    QTest::mouseClick(number, Qt::LeftButton);
    // Focus must have arrived before the state is read, because it is what resets the look.
    QTRY_VERIFY(number->hasFocus());
    QCOMPARE(number->lineEditState(), int(kalui::MultiStateLineEdit::NormalState));
    QVERIFY(!tip->isVisible());

    // The typed digit completes the input, so the same check that failed above now passes.
    QTest::keyClicks(number, QStringLiteral("3"));
    QVERIFY(panel.isInputValid());
    QCOMPARE(panel.getModuleNumber(), 3);
}

// A stored count of 7 is not among the box's choices, so nothing is selected (index -1), yet the
// panel gives 7 and not 0. Choosing 5 then writes the new count back to the file.
void TestUpgradeuiOptions::unmatchedStoredCountNeverGivesZero()
{
    // Written before the panel is made, so that the panel finds the stored count.
    QVERIFY(m_folder.writeFile(QStringLiteral("ConfigTool.xml"),
                               "<ConfigTool>\r\n<UpgradeThread>7</UpgradeThread>\r\n</ConfigTool>\r\n"));
    UpgradeDialog panel;
    auto *box = panel.findChild<QComboBox *>(QStringLiteral("numberBox"));
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(panel.getMaxUpgradeNumber(), 7);
    // Looked up by the item's data, so the test does not depend on the position of 5 in the box.
    box->setCurrentIndex(box->findData(5));
    QVERIFY(m_folder.readFile(QStringLiteral("ConfigTool.xml")).contains("<UpgradeThread>5</UpgradeThread>"));
    QCOMPARE(panel.getMaxUpgradeNumber(), 5);
    // Removed so that the panels of later slots do not pick up the stored count.
    QFile::remove(m_folder.filePath(QStringLiteral("ConfigTool.xml")));
}

void TestUpgradeuiOptions::startTimeHint_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("hint");
    // Two windows, 8:00 to 10:00 and 14:00 to 16:00; the rows below place the current time inside,
    // between and after them.
    const QByteArray two("<UpdateTimeConfig><TimeConfig><ID>1</ID><BeginTime hour=\"8\" minute=\"0\" second=\"0\"/>"
                         "<EndTime hour=\"10\" minute=\"0\" second=\"0\"/></TimeConfig><TimeConfig><ID>2</ID>"
                         "<BeginTime hour=\"14\" minute=\"0\" second=\"0\"/><EndTime hour=\"16\" minute=\"0\" "
                         "second=\"0\"/></TimeConfig></UpdateTimeConfig>");
    QTest::newRow("inside") << two << QTime(9, 0) << QStringLiteral("Upgrade start time is current time.");
    // The end of a window still belongs to it: at exactly 10:00 the upgrade starts at once.
    QTest::newRow("at the end") << two << QTime(10, 0) << QStringLiteral("Upgrade start time is current time.");
    QTest::newRow("between") << two << QTime(12, 0) << QStringLiteral("Upgrade start time is 14:00:00.");
    // At 17:00 no window is left for the day, so the hint names the beginning of the first one,
    // 8:00.
    QTest::newRow("after all") << two << QTime(17, 0) << QStringLiteral("Upgrade start time is 08:00:00.");
    QTest::newRow("no window") << QByteArray("<UpdateTimeConfig/>") << QTime(17, 0)
                               << QStringLiteral("Upgrade start time is current time.");
    // Without windows the start is the current time; without the file the hint ends before any
    // time.
    QTest::newRow("no file") << QByteArray() << QTime(17, 0) << QStringLiteral("Upgrade start time is ");
}

void TestUpgradeuiOptions::startTimeHint()
{
    QFETCH(QByteArray, file);
    QFETCH(QTime, now);
    QFETCH(QString, hint);
    // Removed first, so that the "no file" row, whose content is empty and therefore not written,
    // really runs without one.
    QFile::remove(m_folder.filePath(QStringLiteral("UpdateTimeConfig.xml")));
    if (!file.isEmpty())
        QVERIFY(m_folder.writeFile(QStringLiteral("UpdateTimeConfig.xml"), file));
    UpgradeDialog panel;
    // The time is handed in, which keeps the result independent of the clock.
    panel.updateStartTimeHint(now);
    QCOMPARE(panel.startTimeHint(), hint);
    QFile::remove(m_folder.filePath(QStringLiteral("UpdateTimeConfig.xml")));
}

void TestUpgradeuiOptions::exportRefusesItsOwnSource()
{
    const QString source = m_folder.filePath(QStringLiteral("updataTmp"));
    // A file one level down, so the final comparison also shows that sub-folders are copied.
    QDir().mkpath(source + QStringLiteral("/nested"));
    QVERIFY(TestProgramFolder::writeTo(source + QStringLiteral("/nested/a.txt"), "a"));
    // A target inside the source would become part of what is being copied, so it has to be
    // refused.
    QVERIFY(!UpgradeDialog::copyDirectory(source, source + QStringLiteral("/inside"), true));
    const QString target = m_folder.filePath(QStringLiteral("exported"));
    QVERIFY(UpgradeDialog::copyDirectory(source, target, true));
    // The second copy meets the files of the first and must succeed as well.
    QVERIFY(UpgradeDialog::copyDirectory(source, target, true));
    QCOMPARE(TestProgramFolder::readFrom(target + QStringLiteral("/nested/a.txt")), QByteArray("a"));
}

// The panels are widgets and need a full QApplication, which this macro creates.
QTEST_MAIN(TestUpgradeuiOptions)
#include "tst_upgradeui_options.moc"
