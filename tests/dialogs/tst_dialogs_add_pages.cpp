/*
 * Tests the add-device pages one at a time, without the dialog around them: a test fills the edits
 * by object name, calls checkInput and, where that passes, reads the records with getDeviceList. A
 * check stops at its first fault, so a table row names at most one tip and one edit in error, and
 * empty expectations mean that the check must pass. The pages that read files have two stages:
 * checkInput looks at the path, for CSV also at the first line, and faults inside the file come up
 * only in getDeviceList. The files lie in one temporary folder shared by the tests.
 */
#include "DialogTestSupport.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/AddIpc/ExcelDeal.h"
#include "ui/BaseWidget/AddDeviceDialog/ClientDatabaseImporter.h"
#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/ImportClientWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"

#include "IPGenerator.h"
#include "kalui/CheckBox.h"
#include "kalui/PathComboBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// Pairs names and texts by position, so texts must be at least as long as names. setText does not
// ask the edit's validator, which lets a row put in values such as port 1999 that typing might not
// allow.
void setTexts(QWidget *page, const QStringList &names, const QStringList &texts)
{
    for (int i = 0; i < names.size(); ++i)
        edit(page, names.at(i).toLatin1().constData())->setText(texts.at(i));
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held, and the bytes are written out when the QFile is destroyed at the
// end. A failing QVERIFY leaves only this helper: the test is marked as failed, but the caller
// goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Enters the path as text, so no file dialog opens. The name is a parameter because the client
// page calls its box comboPath and the other pages pathComboBox.
void setPath(QWidget *page, const char *name, const QString &path)
{
    page->findChild<kalui::PathComboBox *>(QLatin1String(name))->setEditText(path);
}

// Runs statements against a new SQLite file on a connection of the test's own.
void makeDatabase(const QString &path, const QStringList &statements)
{
    {
        // The inner block ends the life of db and query before removeDatabase is called, since Qt
        // warns of a connection still in use otherwise. The connection has its own name, so the
        // default one stays unused, which clientDatabaseLayouts checks at its end.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

} // namespace

class TestDialogsAddPages : public QObject
{
    Q_OBJECT

private slots:
    void singleCheckOrder_data();
    void singleCheckOrder();
    void singleRecordAndMouseClear();
    void ipSegmentCheckOrder_data();
    void ipSegmentCheckOrder();
    void ipSegmentList();
    void portSegmentCheckOrder_data();
    void portSegmentCheckOrder();
    void portSegmentList_data();
    void portSegmentList();
    void csvPathChecks_data();
    void csvPathChecks();
    void csvTemplateRoundTrip();
    void csvTemplateReplace();
    void csvTemplateFailure();
    void excelPathChecks();
    void excelTemplateAndRows();
    void excelBadRows_data();
    void excelBadRows();
    void clientDatabaseLayouts();
    void clientDatabaseChecks();

private:
    // Lives as long as the test object and is deleted with it. Files stay from one test to the
    // next, so names must not clash: csvTemplateRoundTrip, for instance, expects no template.csv
    // yet, because an existing file would bring up the question about replacing it.
    QTemporaryDir m_dir;
};

// Only the first failing field gets its tip; the others keep their normal look.
void TestDialogsAddPages::singleCheckOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("errorEdit");
    const QString ipEmpty = QStringLiteral("ipErrorFrame: The IP address cannot be empty.");
    const QString port = QStringLiteral("portErrorFrame: Device port ranges [2000~65535].");
    // All four fields are at fault here, and only the address, the first one checked, is reported.
    QTest::newRow("all empty") << QStringList{"", "", "", ""} << ipEmpty << "editIP";
    QTest::newRow("unfinished address") << QStringList{"10.1.2", "8000", "admin", "pw"}
                                        << "ipErrorFrame: The IP address is invalid."
                                        << "editIP";
    // The limits themselves are valid: 1999 and 65536 fail, while the rows for the empty user and
    // the empty password use 2000 and 65535 and get past the port check.
    QTest::newRow("port 1999") << QStringList{"10.1.2.3", "1999", "admin", "pw"} << port << "editPort";
    QTest::newRow("port 65536") << QStringList{"10.1.2.3", "65536", "admin", "pw"} << port << "editPort";
    // An empty port gives the same tip as one out of range, and it comes before the empty user
    // name and password of this row.
    QTest::newRow("port empty") << QStringList{"10.1.2.3", "", "", ""} << port << "editPort";
    QTest::newRow("user empty") << QStringList{"10.1.2.3", "2000", "", ""}
                                << "usernameErrorFrame: User name cannot be empty."
                                << "editUserName";
    QTest::newRow("password empty") << QStringList{"10.1.2.3", "65535", "admin", ""}
                                    << "pwdErrorFrame: Password cannot be empty."
                                    << "editPassword";
    QTest::newRow("valid") << QStringList{"10.1.2.3", "8000", " admin ", "pw"} << QString() << QString();
}

// Compares the result of the check, the tips and the edits in error separately, so a page that
// refuses an input without showing why fails as well.
void TestDialogsAddPages::singleCheckOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, tip);
    QFETCH(QString, errorEdit);
    SingleIPWidget page;
    setTexts(&page, {"editIP", "editPort", "editUserName", "editPassword"}, texts);
    QCOMPARE(page.checkInput(QPoint(0, 0)), tip.isEmpty());
    QCOMPARE(shownTips(&page), tip.isEmpty() ? QStringList() : QStringList{tip});
    QCOMPARE(editsInError(&page), errorEdit.isEmpty() ? QStringList() : QStringList{errorEdit});
    if (!errorEdit.isEmpty())
        QVERIFY(onlyMousePressClears(&page, errorEdit));
}

void TestDialogsAddPages::singleRecordAndMouseClear()
{
    SingleIPWidget page;
    page.show();
    QCOMPARE(edit(&page, "editPort")->text(), QStringLiteral("8000"));
    QCOMPARE(edit(&page, "editUserName")->text(), QStringLiteral("admin"));
    // The user-name rule refuses a colon and a 33rd character.
    QTest::keyClicks(edit(&page, "editUserName"), QStringLiteral(":x"));
    // Typed keys pass through the validator, unlike setText: the colon is dropped and the x is
    // added to the starting text "admin".
    QCOMPARE(edit(&page, "editUserName")->text(), QStringLiteral("adminx"));
    // setText fills the edit to the limit of 32 characters; the "v" typed next would be the 33rd
    // and must not arrive.
    edit(&page, "editUserName")->setText(QString(32, QLatin1Char('u')));
    QTest::keyClicks(edit(&page, "editUserName"), QStringLiteral("v"));
    QCOMPARE(edit(&page, "editUserName")->text().size(), 32);

    // The address has been empty since the page was built, so it is the field at fault and the one
    // clicked below.
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QCOMPARE(shownTips(&page).size(), 1);
    QTest::mouseClick(edit(&page, "editIP"), Qt::LeftButton);
    QVERIFY(shownTips(&page).isEmpty());
    QVERIFY(editsInError(&page).isEmpty());

    setTexts(&page, {"editIP", "editPort", "editUserName", "editPassword"}, {" 10.0.0.7 ", "8001", " op ", " pw "});
    page.findChild<kalui::CheckBox *>(QStringLiteral("offlineAddCheckBox"))->setChecked(true);
    QVector<DeviceInfo> devices;
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), 1);
    // The blanks around the address are trimmed, while those around the user name and the password
    // belong to the login and are kept.
    QCOMPARE(devices[0].ip, QStringLiteral("10.0.0.7"));
    QCOMPARE(devices[0].port, 8001);
    QCOMPARE(devices[0].userName, QStringLiteral(" op "));
    QCOMPARE(devices[0].password, QStringLiteral(" pw "));
    QVERIFY(devices[0].offlineAdd);

    page.clearInput();
    QCOMPARE(edit(&page, "editIP")->text(), QString());
    QCOMPARE(edit(&page, "editPassword")->text(), QString());
    // clearInput empties the address and the password only; port and user name keep what was last
    // entered.
    QCOMPARE(edit(&page, "editPort")->text(), QStringLiteral("8001"));
    QCOMPARE(edit(&page, "editUserName")->text(), QStringLiteral(" op "));
}

void TestDialogsAddPages::ipSegmentCheckOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("errorEdit");
    const QString empty = QStringLiteral("The IP address cannot be empty.");
    const QString invalid = QStringLiteral("The IP address is invalid.");
    const QString port = QStringLiteral("portErrorFrame: Device port ranges [2000~65535].");
    const QString below = QStringLiteral(
        "ipErrorFrame: The end IP address cannot be smaller than the start IP address.");
    // Both address fields use the same two texts, so the frame name before the colon tells which
    // field a tip belongs to. The start address is checked first.
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << "startIpErrorFrame: " + empty << "editStartIP";
    QTest::newRow("start invalid") << QStringList{"10.1.2", "10.1.2.3", "8000", "a", "p"}
                                   << "startIpErrorFrame: " + invalid << "editStartIP";
    QTest::newRow("end empty") << QStringList{"10.1.2.3", "", "", "", ""} << "ipErrorFrame: " + empty << "editEndIP";
    QTest::newRow("end invalid") << QStringList{"10.1.2.3", "10.1.2.300", "8000", "a", "p"}
                                 << "ipErrorFrame: " + invalid << "editEndIP";
    // The parts 1 and 2 in second place differ, so the range is refused. The fault lies in the
    // pair and not in one field, so there is a tip but no edit in error.
    QTest::newRow("second octet differs")
        << QStringList{"10.1.2.3", "10.2.2.3", "8000", "a", "p"}
        << "ipErrorFrame: The first 2 decimal numbers of the two IP addresses should be the same." << QString();
    QTest::newRow("fourth octet below") << QStringList{"10.1.2.9", "10.1.2.8", "8000", "a", "p"} << below << QString();
    // The third part decides before the fourth: 3 is above 2, so the end lies below the start
    // although its last part, 200, is greater than 1.
    QTest::newRow("third octet below") << QStringList{"10.1.3.1", "10.1.2.200", "8000", "a", "p"} << below << QString();
    // Start and end may be equal, which gives a range of one address; the check therefore moves on
    // to the empty port.
    QTest::newRow("port empty") << QStringList{"10.1.2.3", "10.1.2.3", "", "", ""} << port << "editPort";
    QTest::newRow("port 1999") << QStringList{"10.1.2.3", "10.1.2.3", "1999", "a", "p"} << port << "editPort";
    QTest::newRow("port 70000") << QStringList{"10.1.2.3", "10.1.2.3", "70000", "a", "p"} << port << "editPort";
    QTest::newRow("user empty") << QStringList{"10.1.0.250", "10.1.1.5", "2000", "", ""}
                                << "usernameErrorFrame: User name cannot be empty."
                                << "editUserName";
    // A single blank passes as a user name, so the password is the first fault of this row.
    QTest::newRow("password empty") << QStringList{"10.1.2.3", "10.1.2.3", "65535", " ", ""}
                                    << "pwdErrorFrame: Password cannot be empty."
                                    << "editPassword";
    QTest::newRow("valid") << QStringList{"10.1.2.3", "10.1.2.3", "8000", " ", "p"} << QString() << QString();
}

void TestDialogsAddPages::ipSegmentCheckOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, tip);
    QFETCH(QString, errorEdit);
    IPSegmentWidget page;
    setTexts(&page, {"editStartIP", "editEndIP", "editPort", "editUserName", "editPassword"}, texts);
    QCOMPARE(page.checkInput(QPoint(0, 0)), tip.isEmpty());
    QCOMPARE(shownTips(&page), tip.isEmpty() ? QStringList() : QStringList{tip});
    QCOMPARE(editsInError(&page), errorEdit.isEmpty() ? QStringList() : QStringList{errorEdit});
    // The rows about the range as a whole have a tip but mark no edit, so there is nothing to
    // press for them here; ipSegmentList covers the click that clears such a tip.
    if (!errorEdit.isEmpty())
        QVERIFY(onlyMousePressClears(&page, errorEdit));
}

void TestDialogsAddPages::ipSegmentList()
{
    IPSegmentWidget page;
    page.show();
    setTexts(&page, {"editStartIP", "editEndIP", "editPort", "editUserName", "editPassword"},
             {"10.1.0.250", "10.1.1.5", "8002", "op", "pw"});
    QVERIFY(page.checkInput(QPoint(0, 0)));
    // The list starts with one default record. The result must be one longer than the range, and
    // its records are read from index 1: the page adds to the caller's list and does not empty it.
    QVector<DeviceInfo> devices{DeviceInfo()};
    QVERIFY(page.getDeviceList(devices));
    QVector<QString> expected;
    // The expected addresses come from the generator itself, so this compares the page with it and
    // does not fix the number of addresses in the range.
    IPGenerator::getIPv4Address(QStringLiteral("10.1.0.250"), QStringLiteral("10.1.1.5"), expected);
    // With an empty expectation the loop below would compare nothing and still pass.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(devices.size(), expected.size() + 1);
    for (int i = 0; i < expected.size(); ++i) {
        const DeviceInfo &device = devices.at(i + 1);
        // Only the generator's text is trimmed here; the page's address must come without blanks
        // of its own.
        QCOMPARE(device.ip, expected.at(i).trimmed());
        QCOMPARE(device.port, 8002);
        QCOMPARE(device.userName, QStringLiteral("op"));
        QCOMPARE(device.password, QStringLiteral("pw"));
        QVERIFY(!device.offlineAdd);
        QCOMPARE(device.recorderType, 3);
    }

    // A click into the end address clears the range message shown under it.
    setTexts(&page, {"editStartIP", "editEndIP"}, {"10.1.2.9", "10.1.2.8"});
    // 9 is above 8 in the last part, so the range check refuses the pair.
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QTest::mouseClick(edit(&page, "editEndIP"), Qt::LeftButton);
    QVERIFY(shownTips(&page).isEmpty());

    page.clearInput();
    QCOMPARE(edit(&page, "editStartIP")->text(), QString());
    QCOMPARE(edit(&page, "editPort")->text(), QStringLiteral("8002"));
    QCOMPARE(edit(&page, "editUserName")->text(), QStringLiteral("op"));
}

// Ports may go from 0 to 65535 on this page, unlike the pages with a single port, which start at
// 2000. The order is address, start port, end port, user name, password.
void TestDialogsAddPages::portSegmentCheckOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("errorEdit");
    const QString range = QStringLiteral("Device port ranges [0~65535].");
    const QString below = QStringLiteral("portErrorFrame: The end port No. cannot be smaller than the start port No.");
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << "ipErrorFrame: The IP address cannot be empty."
                               << "editIP";
    QTest::newRow("unfinished address") << QStringList{"192.168.1", "1", "2", "a", "p"}
                                        << "ipErrorFrame: The IP address is invalid."
                                        << "editIP";
    // An empty start port is reported as out of range, in the frame of the start port.
    QTest::newRow("start empty") << QStringList{"10.1.2.3", "", "9000", "a", "p"} << "startPortErrorFrame: " + range
                                 << "editStartPort";
    QTest::newRow("end above range") << QStringList{"10.1.2.3", "8000", "65536", "a", "p"} << "portErrorFrame: " + range
                                     << "editEndPort";
    // An empty end port counts as 0. With a start of 8000 the end is then below the start, so this
    // tip appears and not the one about the range.
    QTest::newRow("end empty") << QStringList{"10.1.2.3", "8000", "", "a", "p"} << below << "editEndPort";
    QTest::newRow("end below start") << QStringList{"10.1.2.3", "65535", "8000", "a", "p"} << below << "editEndPort";
    QTest::newRow("user empty") << QStringList{"10.1.2.3", "80", "90", "", ""}
                                << "usernameErrorFrame: User name cannot be empty."
                                << "editUserName";
    // Start 0 with an empty end is a valid range, since the end counts as 0 too. The check
    // therefore gets as far as the password.
    QTest::newRow("password empty") << QStringList{"10.1.2.3", "0", "", "a", ""}
                                    << "pwdErrorFrame: Password cannot be empty."
                                    << "editPassword";
    QTest::newRow("valid") << QStringList{"10.1.2.3", "8000", "8000", "a", "p"} << QString() << QString();
}

// The texts go in by setText, so values that the edits would not take from the keyboard still
// reach the check.
void TestDialogsAddPages::portSegmentCheckOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, tip);
    QFETCH(QString, errorEdit);
    PortSegmentWidget page;
    setTexts(&page, {"editIP", "editStartPort", "editEndPort", "editUserName", "editPassword"}, texts);
    QCOMPARE(page.checkInput(QPoint(0, 0)), tip.isEmpty());
    QCOMPARE(shownTips(&page), tip.isEmpty() ? QStringList() : QStringList{tip});
    QCOMPARE(editsInError(&page), errorEdit.isEmpty() ? QStringList() : QStringList{errorEdit});
    if (!errorEdit.isEmpty())
        QVERIFY(onlyMousePressClears(&page, errorEdit));
}

// Both ends belong to the range, so the count is end minus start plus one: 80 to 90 gives 11
// records, and 0 to 65535 gives 65536.
void TestDialogsAddPages::portSegmentList_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::newRow("four ports") << "8000"
                                << "8003" << 8000 << 4;
    QTest::newRow("one port") << "8000"
                              << "8000" << 8000 << 1;
    QTest::newRow("below validator") << "80"
                                     << "90" << 80 << 11;
    // The empty end is read as 0, which leaves one record with port 0.
    QTest::newRow("port 0, end empty") << "0"
                                       << "" << 0 << 1;
    QTest::newRow("every port") << "0"
                                << "65535" << 0 << 65536;
}

void TestDialogsAddPages::portSegmentList()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(int, first);
    QFETCH(int, count);
    PortSegmentWidget page;
    setTexts(&page, {"editIP", "editStartPort", "editEndPort", "editUserName", "editPassword"},
             {" 10.1.2.3 ", start, end, "op", "pw"});
    QVERIFY(page.checkInput(QPoint(0, 0)));
    QVector<DeviceInfo> devices;
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), count);
    for (int i = 0; i < devices.size(); ++i) {
        // The ports rise by one without gaps: with first 8000, the record at index 3 has port
        // 8003.
        QCOMPARE(devices[i].port, first + i);
        QCOMPARE(devices[i].ip, QStringLiteral("10.1.2.3"));
    }
    QCOMPARE(devices.last().password, QStringLiteral("pw"));

    // Return is reported only for a port the edit's rule accepts.
    QSignalSpy enter(&page, &PortSegmentWidget::signalEnterHited);
    QTest::keyClick(edit(&page, "editStartPort"), Qt::Key_Return);
    // A QLineEdit with a validator reports Return only for acceptable text. With the start 8000
    // the signal comes once; with 80 or 0 it does not, even though checkInput accepted those
    // ports.
    QCOMPARE(enter.count(), start.toInt() >= 2000 ? 1 : 0);
}

// message is the tip expected from checkInput, readerMessage the one expected from getDeviceList.
// At most one of them is set in a row, as the reader runs only after the check has passed.
void TestDialogsAddPages::csvPathChecks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("readerMessage");
    const QString dir = m_dir.path();
    QTest::newRow("empty") << QString() << QByteArray() << "The file path cannot be empty." << QString();
    // The folder, a slash and 300 more characters are well above the limit; the two rows that end
    // in y's test the limit itself.
    QTest::newRow("261 characters") << dir + "/" + QString(300, 'x') << QByteArray() << "The file path is too long."
                                    << QString();
    QTest::newRow("missing") << dir + "/missing.csv" << QByteArray() << "The file path is incorrect." << QString();
    // The length limit lies between 260 and 261 characters.
    QTest::newRow("exactly 260") << dir + "/" + QString(259 - dir.size(), 'y') << QByteArray()
                                 << "The file path is incorrect." << QString();
    // The padding makes the length independent of the temporary folder: with a folder path of 20
    // characters, 20 + 1 + 240 gives 261. The row above uses one character less, passes the length
    // check and fails only because no such file exists.
    QTest::newRow("exactly 261") << dir + "/" + QString(260 - dir.size(), 'y') << QByteArray()
                                 << "The file path is too long." << QString();
    // The folder exists, so the path counts as correct and the failure comes from opening it as a
    // file.
    QTest::newRow("folder") << dir << QByteArray() << "Failed to open the file." << QString();
    QTest::newRow("semicolons") << dir + "/semi.csv" << QByteArray("Ip;Port;Admin;Password\n")
                                << "Incorrect file content." << QString();
    // Four commas stand in the first line where the header has three. The quoted row further down
    // has three as well, one of them inside quotes, so it passes here and is refused by the
    // reader, which finds only three fields.
    QTest::newRow("five names") << dir + "/five.csv" << QByteArray("Ip,Port,Admin,Password,Mode\n1,2,3,4,5\n")
                                << "Incorrect file content." << QString();
    // An empty first line is not skipped: the header must be the very first line.
    QTest::newRow("empty first line") << dir + "/blank.csv" << QByteArray("\nIp,Port,Admin,Password\n")
                                      << "Incorrect file content." << QString();
    // A header without a line end and without records is accepted and gives an empty list, not an
    // error.
    QTest::newRow("header only") << dir + "/header.csv" << QByteArray("Ip,Port,Admin,Password") << QString()
                                 << QString();
    // The first-line check passes these; the reader refuses them and its reason becomes the tip.
    QTest::newRow("quoted comma counts") << dir + "/quoted.csv" << QByteArray("\"Ip,x\",Port,Admin\r\n") << QString()
                                         << "Incorrect file header: the first line must be Ip,Port,Admin,Password.";
    QTest::newRow("unclosed quote") << dir + "/open.csv"
                                    << QByteArray("Ip,Port,Admin,Password\n\"10.0.0.1,8000,admin,pw\n") << QString()
                                    << "A quoted field of the file is not closed.";
    // The length is passed because the text holds a NUL byte, at which a plain C string would end.
    // The header line has 23 bytes and the record 17, which makes 40.
    QTest::newRow("NUL byte") << dir + "/nul.csv" << QByteArray("Ip,Port,Admin,Password\n10.0.0.1,80\0,a,b\n", 40)
                              << QString() << "The file holds a NUL byte; it is not a device list.";
}

void TestDialogsAddPages::csvPathChecks()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, readerMessage);
    // Rows without content must not create a file: some of their paths are meant to lead nowhere,
    // and one is the folder itself.
    if (!content.isEmpty())
        writeFile(path, content);
    CsvDeviceWidget page;
    setPath(&page, "pathComboBox", path);
    QCOMPARE(page.checkInput(QPoint(0, 0)), message.isEmpty());
    QCOMPARE(shownTips(&page), message.isEmpty() ? QStringList() : QStringList{"errorFrame: " + message});
    auto *box = page.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    QCOMPARE(box->errorState(), !message.isEmpty());
    if (message.isEmpty()) {
        QVector<DeviceInfo> devices;
        QCOMPARE(page.getDeviceList(devices), readerMessage.isEmpty());
        // Holds for every row that gets here: a bare header has no records, and a file the reader
        // refuses must not leave any behind.
        QVERIFY(devices.isEmpty());
        QCOMPARE(shownTips(&page),
                 readerMessage.isEmpty() ? QStringList() : QStringList{"errorFrame: " + readerMessage});
        QCOMPARE(box->errorState(), !readerMessage.isEmpty());
    } else {
        // The focus event is made by hand and sent straight to the box, so the test does not
        // depend on the window really getting the focus.
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(box, &focusIn);
        QVERIFY(shownTips(&page).isEmpty() || !page.isVisible());
        // On the page on screen the tip goes too.
        page.show();
        // The tip was just cleared, so the check runs again, now with the page on screen, to have
        // a tip to take away.
        QVERIFY(page.checkInput(QPoint(0, 0)) == false);
        QApplication::sendEvent(box, &focusIn);
        QVERIFY(shownTips(&page).isEmpty());
        QVERIFY(!box->errorState());
    }
}

void TestDialogsAddPages::csvTemplateRoundTrip()
{
    ModalRecorder modal;
    CsvDeviceWidget page;
    const QString path = m_dir.filePath(QStringLiteral("template.csv"));
    QVERIFY(page.exportTemplateTo(path));
    // The file ends with an empty line, yet the import below yields exactly one device: the reader
    // makes no record of that line.
    QCOMPARE(fileBytes(path), QByteArray("Ip,Port,Admin,Password\n10.17.137.113,8000,admin,guest98760\n\n"));
    // The file did not exist before, so the export must not have asked or reported anything.
    QVERIFY(modal.shown.isEmpty());

    setPath(&page, "pathComboBox", path);
    QVERIFY(page.checkInput(QPoint(0, 0)));
    // The box decides for the CSV page whether the records are marked for offline adding; it is
    // ticked after the check and before the list is read.
    page.findChild<kalui::CheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
    QVector<DeviceInfo> devices;
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].ip, QStringLiteral("10.17.137.113"));
    QCOMPARE(devices[0].port, 8000);
    QCOMPARE(devices[0].userName, QStringLiteral("admin"));
    QCOMPARE(devices[0].password, QStringLiteral("guest98760"));
    QVERIFY(devices[0].offlineAdd);
}

void TestDialogsAddPages::csvTemplateReplace()
{
    CsvDeviceWidget page;
    const QString path = m_dir.filePath(QStringLiteral("used.csv"));
    writeFile(path, "old");
    {
        // The first recorder answers with 0, which declines, and its block ends before the second
        // one answers with 1. After the refusal the old bytes must still be there.
        ModalRecorder declined(0);
        QVERIFY(!page.exportTemplateTo(path));
        QVERIFY(declined.showed(QStringLiteral("The file name has been used; replace it?")));
        QCOMPARE(fileBytes(path), QByteArray("old"));
    }
    ModalRecorder accepted(1);
    QVERIFY(page.exportTemplateTo(path));
    QVERIFY(fileBytes(path).startsWith("Ip,Port,Admin,Password\n"));
}

void TestDialogsAddPages::csvTemplateFailure()
{
    ModalRecorder modal;
    CsvDeviceWidget page;
    // The folder in this path does not exist, so the file cannot be created. The export must
    // return false, report it and leave no file.
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/template.csv"));
    QVERIFY(!page.exportTemplateTo(path));
    QVERIFY(modal.showed(QStringLiteral("Export failed.")));
    QVERIFY(!QFile::exists(path));
}

// The spreadsheet page checks only the path; the first failure is shown and focusing the box clears it.
void TestDialogsAddPages::excelPathChecks()
{
    const QString dir = m_dir.path();
    // The middle path has 261 characters in all and the last one 260: at the limit the length is
    // accepted, and the fault is that there is no such file.
    const QList<QPair<QString, QString>> cases{
        {QString(), QStringLiteral("The file path cannot be empty.")},
        {dir + "/" + QString(260 - dir.size(), 'z'), QStringLiteral("The file path is too long.")},
        {dir + "/" + QString(259 - dir.size(), 'z'), QStringLiteral("The file path is incorrect.")},
    };
    ExcelDeviceWidget page;
    page.show();
    auto *box = page.findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"));
    for (const auto &check : cases) {
        // Each pass begins with the tip and the error look gone, because the pass before ended by
        // clearing them; what is found next belongs to the new path.
        setPath(&page, "pathComboBox", check.first);
        QVERIFY(!page.checkInput(QPoint(0, 0)));
        QCOMPARE(shownTips(&page), QStringList{"errorFrame: " + check.second});
        QVERIFY(box->errorState());
        QFocusEvent focusIn(QEvent::FocusIn);
        QApplication::sendEvent(box, &focusIn);
        QVERIFY(shownTips(&page).isEmpty());
        QVERIFY(!box->errorState());
    }
}

void TestDialogsAddPages::excelTemplateAndRows()
{
    ModalRecorder modal;
    ExcelDeviceWidget page;
    const QString path = m_dir.filePath(QStringLiteral("template.xlsx"));
    // An old file lies at the path so that the question about replacing it comes up; the export
    // succeeds only because the recorder's default answer agrees.
    writeFile(path, "old");
    QVERIFY(page.exportTemplateTo(path));
    QVERIFY(modal.showed(QStringLiteral("The file name has been used; replace it?")));
    // No file with the added suffix may remain beside the finished template.
    QVERIFY(!QFile::exists(path + QStringLiteral(".part")));

    setPath(&page, "pathComboBox", path);
    QVERIFY(page.checkInput(QPoint(0, 0)));
    QVector<DeviceInfo> devices;
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), 1);
    QCOMPARE(devices[0].ip, QStringLiteral("10.19.151.100"));
    QCOMPARE(devices[0].port, 8000);
    QCOMPARE(devices[0].userName, QStringLiteral("Admin"));
    QCOMPARE(devices[0].password, QStringLiteral("user60871"));
    QVERIFY(!devices[0].deviceName.isEmpty());
    QCOMPARE(devices[0].software, QStringLiteral("1.0.0"));
    // No box was ticked: the records of a spreadsheet are marked for offline adding in any case.
    QVERIFY(devices[0].offlineAdd);

    // A template that cannot be written is reported and leaves nothing behind.
    QVERIFY(!page.exportTemplateTo(m_dir.filePath(QStringLiteral("no-such-folder/t.xlsx"))));
    QVERIFY(modal.showed(QStringLiteral("Export failed.")));
}

void TestDialogsAddPages::excelBadRows_data()
{
    QTest::addColumn<QList<QList<QVariant>>>("rows");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("count");
    const QList<QVariant> header{"Ip", "Port", "Admin", "Password", "Device Mode", "Software version"};
    // The port is a number in this cell and a text in the others, and both must be read. The empty
    // model cell is allowed and leaves the device name empty.
    QTest::newRow("numeric port, empty model")
        << QList<QList<QVariant>>{header, {"10.0.0.1", 8000, "a", "p", QVariant(), QVariant()}} << QString() << 1;
    // The first record is complete, but the second has no password, and that is enough to refuse
    // the whole file.
    QTest::newRow("empty password") << QList<QList<QVariant>>{header,
                                                              {"10.0.0.1", "8000", "a", "p", "m", "v"},
                                                              {"10.0.0.2", "8000", "a", QVariant(), "m", "v"}}
                                    << "errorFrame: Incorrect file content." << 0;
    // Cutting the header to five names drops the software version; the page expects all six
    // columns, even though the cells it has are filled.
    QTest::newRow("five columns") << QList<QList<QVariant>>{header.mid(0, 5), {"10.0.0.1", "8000", "a", "p", "m"}}
                                  << "errorFrame: Incorrect file content." << 0;
    QTest::newRow("header only") << QList<QList<QVariant>>{header} << QString() << 0;
}

void TestDialogsAddPages::excelBadRows()
{
    QFETCH(QList<QList<QVariant>>, rows);
    QFETCH(QString, tip);
    QFETCH(int, count);
    const QString path = m_dir.filePath(QStringLiteral("rows.xlsx"));
    // The rows of the table use the same file name in turn, so the workbook of the row before has
    // to go first.
    QFile::remove(path);
    {
        ExcelDeal excel;
        QVERIFY(excel.create(path));
        QVERIFY(excel.open(path));
        QVERIFY(excel.write(rows, 1, 1));
        // Saving and closing must come before the page opens the same path; the block also ends
        // the life of the writer.
        QVERIFY(excel.saveAndQuit());
    }
    ExcelDeviceWidget page;
    setPath(&page, "pathComboBox", path);
    // Passes for every row, bad ones included, because this page checks only the path here. Faults
    // in the cells come out of getDeviceList.
    QVERIFY(page.checkInput(QPoint(0, 0)));
    QVector<DeviceInfo> devices;
    QCOMPARE(page.getDeviceList(devices), tip.isEmpty());
    QCOMPARE(shownTips(&page), tip.isEmpty() ? QStringList() : QStringList{tip});
    if (tip.isEmpty()) {
        QCOMPARE(devices.size(), count);
        // The row with only a header has no first record to look at.
        if (count)
            QCOMPARE(devices[0].deviceName, QString());
    }
}

// Builds one database of each layout and imports both with the same page. The file name tells the
// layouts apart: Hollen.db is the current one, EncodeDevice the older.
void TestDialogsAddPages::clientDatabaseLayouts()
{
    const QString current = m_dir.filePath(QStringLiteral("current"));
    const QString older = m_dir.filePath(QStringLiteral("older"));
    QVERIFY(QDir().mkpath(current) && QDir().mkpath(older));
    makeDatabase(current + "/Hollen.db",
                 {"create table TCfg_SystemParam (DatabaseVersion text)", "insert into TCfg_SystemParam values ('3.0')",
                  "create table TInfo_Device (id int, name text, ip text, user text, pwd text, port text)",
                  "insert into TInfo_Device values (1, 'a', '10.0.0.1', 'admin', 'pw1', '8000')",
                  "insert into TInfo_Device values (2, 'b', '10.0.0.2', 'op', 'pw2', 'x')"});
    // The older layout: version row empty, credentials in Base64, column 2 picks the rows.
    makeDatabase(older + "/EncodeDevice",
                 {"create table TCfg_SystemParam (DatabaseVersion text)", "insert into TCfg_SystemParam values ('')",
                  "create table EncodeDevice (id int, name text, kind text, ip text, port text, user text, pwd text)",
                  "insert into EncodeDevice values (1, 'a', '0', '10.1.0.1', '8001', 'YWRtaW4=', 'c2VjcmV0')",
                  "insert into EncodeDevice values (2, 'b', '1', '10.1.0.2', '8002', 'YWRtaW4=', 'c2VjcmV0')",
                  "insert into EncodeDevice values (3, 'c', 'abc', '10.1.0.3', '8003', 'b3A=', '!!notbase64')"});
    // Taken after the file has been written and before the page opens it, so a later difference
    // could only come from the import.
    const QByteArray currentHash = QCryptographicHash::hash(fileBytes(current + "/Hollen.db"),
                                                            QCryptographicHash::Sha256);

    ImportClientWidget page;
    setPath(&page, "comboPath", current);
    page.findChild<kalui::CheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
    QVERIFY(page.checkInput(QPoint(0, 0)));
    // The importer is one shared object, so its layout is that of the folder checked last,
    // whichever page asked.
    QCOMPARE(ClientDatabaseImporter::instance()->layout(), int(ClientDatabaseImporter::CurrentLayout));
    QVector<DeviceInfo> devices;
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices[0].ip, QStringLiteral("10.0.0.1"));
    QCOMPARE(devices[0].port, 8000);
    QCOMPARE(devices[0].userName, QStringLiteral("admin"));
    QCOMPARE(devices[0].password, QStringLiteral("pw1"));
    QVERIFY(devices[0].offlineAdd);
    // The second row has the port text 'x'. It is not a number, so the port becomes 0, and the
    // record is kept all the same.
    QCOMPARE(devices[1].port, 0);

    // A second folder replaces the first database.
    setPath(&page, "comboPath", older);
    page.findChild<kalui::CheckBox *>(QStringLiteral("checkBox"))->setChecked(false);
    QVERIFY(page.checkInput(QPoint(0, 0)));
    QCOMPARE(ClientDatabaseImporter::instance()->layout(), int(ClientDatabaseImporter::OlderLayout));
    devices.clear();
    QVERIFY(page.getDeviceList(devices));
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices[0].ip, QStringLiteral("10.1.0.1"));
    QCOMPARE(devices[0].port, 8001);
    QCOMPARE(devices[0].userName, QStringLiteral("admin"));
    // The table holds the login in Base64: c2VjcmV0 decodes to "secret" and YWRtaW4= to "admin".
    QCOMPARE(devices[0].password, QStringLiteral("secret"));
    QVERIFY(!devices[0].offlineAdd);
    QCOMPARE(devices[1].ip, QStringLiteral("10.1.0.3"));
    QCOMPARE(devices[1].userName, QStringLiteral("op"));
    // The stored text is not valid Base64. The password comes out empty, while the record and its
    // user name "op" stay.
    QCOMPARE(devices[1].password, QString());

    // Read-only on a connection of its own: the file is untouched and the default connection unused.
    QCOMPARE(QCryptographicHash::hash(fileBytes(current + "/Hollen.db"), QCryptographicHash::Sha256), currentHash);
    QVERIFY(!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)));

    // Both files in one folder: the current one wins.
    QVERIFY(QFile::copy(older + "/EncodeDevice", current + "/EncodeDevice"));
    // The path now ends with a slash, so this also shows that the file is found with the separator
    // already there.
    setPath(&page, "comboPath", current + "/");
    QVERIFY(page.checkInput(QPoint(0, 0)));
    QCOMPARE(ClientDatabaseImporter::instance()->layout(), int(ClientDatabaseImporter::CurrentLayout));
}

void TestDialogsAddPages::clientDatabaseChecks()
{
    ModalRecorder modal;
    ImportClientWidget page;
    page.show();
    setPath(&page, "comboPath", QString());
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QCOMPARE(shownTips(&page), QStringList{"errorFrame: The file path cannot be empty."});
    // Clears the tip of the empty path, so that the next comparison sees only the tip about the
    // length.
    page.resetTips();
    setPath(&page, "comboPath", QString(261, QLatin1Char('d')));
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QCOMPARE(shownTips(&page), QStringList{"errorFrame: The file path is too long."});
    // Focusing the path box takes the tip and the error look away.
    auto *box = page.findChild<kalui::PathComboBox *>(QStringLiteral("comboPath"));
    QVERIFY(box->errorState());
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(box, &focusIn);
    QVERIFY(shownTips(&page).isEmpty());
    QVERIFY(!box->errorState());
    // 260 characters pass the length check; no database there, so nothing is shown.
    setPath(&page, "comboPath", QString(260, QLatin1Char('d')));
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QVERIFY(shownTips(&page).isEmpty());
    // The check was refused, but the box keeps its normal look: only an empty or a too long path
    // puts it in error.
    QVERIFY(!box->errorState());
    page.resetTips();

    // No database in the folder: nothing is shown.
    setPath(&page, "comboPath", m_dir.path());
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QVERIFY(shownTips(&page).isEmpty());
    // A folder without a database is refused in silence, with neither a tip nor a modal message.
    QVERIFY(modal.shown.isEmpty());

    // A file of that name that is no database opens but yields no table.
    const QString broken = m_dir.filePath(QStringLiteral("broken"));
    QVERIFY(QDir().mkpath(broken));
    writeFile(broken + "/Hollen.db", QByteArray(2048, 'x'));
    setPath(&page, "comboPath", broken);
    // Both outcomes are accepted, because SQLite may open a file without reading it and notice
    // only at the first query that it is no database. Either the check passes and the list fails,
    // or the check itself reports the failure.
    if (page.checkInput(QPoint(0, 0))) {
        QVector<DeviceInfo> devices;
        QVERIFY(!page.getDeviceList(devices));
    } else {
        QVERIFY(modal.showed(QStringLiteral("Load failed.")));
    }
    // A database that cannot be opened read-only (here a folder) gives the modal tip.
    const QString folderDb = m_dir.filePath(QStringLiteral("folderdb"));
    // A folder that bears the database's name is found like the file would be, but cannot be
    // opened as one.
    QVERIFY(QDir().mkpath(folderDb + "/Hollen.db"));
    setPath(&page, "comboPath", folderDb);
    QVERIFY(!page.checkInput(QPoint(0, 0)));
    QVERIFY(modal.showed(QStringLiteral("Load failed.")));
}

// Creates a QApplication, which the pages need as widgets and the focus events as sender.
QTEST_MAIN(TestDialogsAddPages)
#include "tst_dialogs_add_pages.moc"
