// The wizard's network page: its fields' checks in screen order, the inline tips and how settings go in and out.
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"

#include "DialogTestSupport.h"

#include "kalui/IpTools.h"

#include <QCheckBox>
#include <QValidator>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// Writes texts into the page's named edits and reads back its tips, error looks and settings. The
// default field values pass every check, so a test changes only the fields it is about. The modify
// box has to be ticked before the page looks at the fields at all. A check stops at the first
// failing field, and a tip stays until its own field is pressed, so the order of filling, checking
// and pressing matters. The last test tries the gateway rule by itself, without a page.
QCheckBox *modifyBox(QWidget *page)
{
    return page->findChild<QCheckBox *>(QStringLiteral("enableCheckBox"));
}

// Some tests set these by position in a braced list, so the order of the members is part of their
// use. Reordering them would put texts into the wrong edits without a compile error, because all
// five are strings.
struct Fields
{
    QString startIp = QStringLiteral("10.17.138.200");
    QString port = QStringLiteral("8000");
    QString mask = QStringLiteral("255.255.255.0");
    QString gateway = QStringLiteral("10.17.138.254");
    QString httpPort = QStringLiteral("80");
};

// Writes all five edits on each call, so a second call also puts back fields the test did not
// change. `setText` does not run an edit's validator, which lets tests enter text that could not
// be typed.
void fill(QWidget *page, const Fields &fields)
{
    edit(page, "m_lineEditStartIp")->setText(fields.startIp);
    edit(page, "m_lineEditPort")->setText(fields.port);
    edit(page, "m_lineEditSubnetMask")->setText(fields.mask);
    edit(page, "m_lineEditGateway")->setText(fields.gateway);
    edit(page, "m_lineEditHttpPort")->setText(fields.httpPort);
}

} // namespace

// A slot ending in `_data` is not a test of its own. Qt Test calls it first and then runs the slot
// of the same name once for each row.
class TestFastconfigNetworkPage : public QObject
{
    Q_OBJECT

private slots:
    void newPage();
    void uncheckedPageIsNotChecked();
    void checks_data();
    void checks();
    void firstFailureOnly();
    void pressClearsThatFieldOnly();
    void typingRules();
    void settingsInAndOut();
    void gatewayRule_data();
    void gatewayRule();
};

void TestFastconfigNetworkPage::newPage()
{
    FastConfigQUARNDialog page;
    QVERIFY(!page.isModifyChecked());
    for (const char *name :
         {"m_lineEditStartIp", "m_lineEditPort", "m_lineEditSubnetMask", "m_lineEditGateway", "m_lineEditHttpPort"})
        QVERIFY2(!edit(&page, name)->isEnabled(), name);
    QCOMPARE(edit(&page, "m_lineEditStartIp")->text(), QStringLiteral("10.17.138.200"));
    QCOMPARE(edit(&page, "m_lineEditHttpPort")->text(), QStringLiteral("80"));
    QVERIFY(shownTips(&page).isEmpty());
    // The edits are disabled, so the modify box is the first stop, yet the HTTP port is reported
    // as the last widget even while it cannot take the focus.
    QCOMPARE(page.firstFocusWidget(), static_cast<QWidget *>(modifyBox(&page)));
    QCOMPARE(page.lastFocusWidget(), static_cast<QWidget *>(edit(&page, "m_lineEditHttpPort")));
}

void TestFastconfigNetworkPage::uncheckedPageIsNotChecked()
{
    FastConfigQUARNDialog page;
    // Each of the five texts would fail if it were checked: no address, port 1 below 2000, a mask
    // that is no address, no gateway and HTTP port 0. Passing shows that the box switches off the
    // whole check.
    fill(&page, {QString(), QStringLiteral("1"), QStringLiteral("x"), QString(), QStringLiteral("0")});
    QVERIFY(page.checkInput());
    QVERIFY(shownTips(&page).isEmpty());
}

// Each row spoils or varies one field and names the tip expected, written as the error frame's
// name, a colon and the text. The ranges are tested on both sides of each limit, so 1999 fails
// where 2000 passes.
void TestFastconfigNetworkPage::checks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip"); // empty: passes

    const QString noIp = QStringLiteral("IPV4AdrErrorFrame: Please input IP Address.");
    const QString badIp = QStringLiteral("IPV4AdrErrorFrame: IP Address not correct.");
    const QString badPort = QStringLiteral("IPPortErrorFrame: Device port ranges from 2000 to 65535.");
    const QString badHttp = QStringLiteral("httpPortErrorFrame: Http port ranges from 1 to 65535.");
    // Two spaces count as empty and give the "please input" tip, not the "not correct" one, so
    // blanks are dropped before the text is judged. The good address with blanks around it passes
    // for the same reason.
    QTest::newRow("empty start ip") << "startIp"
                                    << "  " << noIp;
    QTest::newRow("0.0.0.0") << "startIp"
                             << "0.0.0.0" << badIp;
    QTest::newRow("three parts") << "startIp"
                                 << "10.1.1" << badIp;
    QTest::newRow("good start ip") << "startIp"
                                   << " 192.168.1.64 " << QString();
    QTest::newRow("port 1999") << "port"
                               << "1999" << badPort;
    QTest::newRow("port 2000") << "port"
                               << "2000" << QString();
    QTest::newRow("port 65535") << "port"
                                << "65535" << QString();
    QTest::newRow("port 65536") << "port"
                                << "65536" << badPort;
    QTest::newRow("empty mask") << "mask"
                                << ""
                                << "IPV4MaskErrorFrame: Subnet mask can not be empty.";
    // The one bits of a mask must be unbroken from the left. Here zeros in the second part are
    // followed by ones in the third, so it fails although each part alone is a valid number.
    QTest::newRow("holey mask") << "mask"
                                << "255.0.255.0"
                                << "IPV4MaskErrorFrame: Subnet Mask not correct.";
    QTest::newRow("mask /16") << "mask"
                              << "255.255.0.0" << QString();
    QTest::newRow("empty gateway") << "gateway"
                                   << ""
                                   << "IPV4GatewayErrorFrame: Gateway can not be empty.";
    QTest::newRow("multicast gateway") << "gateway"
                                       << "224.0.0.1"
                                       << "IPV4GatewayErrorFrame: Gateway not correct.";
    // The HTTP port starts at 1, unlike the device port, which starts at 2000. The default of 80
    // would be refused in the other field.
    QTest::newRow("http 0") << "httpPort"
                            << "0" << badHttp;
    QTest::newRow("http 1") << "httpPort"
                            << "1" << QString();
    QTest::newRow("http 65535") << "httpPort"
                                << "65535" << QString();
    QTest::newRow("http 65536") << "httpPort"
                                << "65536" << badHttp;
}

void TestFastconfigNetworkPage::checks()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, tip);
    FastConfigQUARNDialog page;
    modifyBox(&page)->setChecked(true);
    Fields fields;
    // Maps the row's field name to the member it changes. The pointer is written through directly,
    // so a new row must use one of these five names.
    const QMap<QString, QString *> byName{{QStringLiteral("startIp"), &fields.startIp},
                                          {QStringLiteral("port"), &fields.port},
                                          {QStringLiteral("mask"), &fields.mask},
                                          {QStringLiteral("gateway"), &fields.gateway},
                                          {QStringLiteral("httpPort"), &fields.httpPort}};
    *byName.value(field) = text;
    fill(&page, fields);
    QCOMPARE(page.checkInput(), tip.isEmpty());
    // Comparing the whole list proves that no other field showed a tip, since the remaining four
    // keep their valid defaults.
    QCOMPARE(shownTips(&page), tip.isEmpty() ? QStringList() : QStringList{tip});
    // Every failing field takes the error look, except the HTTP port, which only shows its tip.
    const QStringList inError = editsInError(&page);
    if (tip.isEmpty() || field == QLatin1String("httpPort"))
        QVERIFY2(inError.isEmpty(), qPrintable(inError.join(QLatin1Char(','))));
    else
        QCOMPARE(inError.size(), 1);
}

// The start address and the gateway are both wrong, but the first check reports only the address,
// which comes earlier on the screen.
void TestFastconfigNetworkPage::firstFailureOnly()
{
    FastConfigQUARNDialog page;
    modifyBox(&page)->setChecked(true);
    Fields fields;
    fields.startIp = QStringLiteral("0.0.0.0");
    fields.gateway = QString();
    fill(&page, fields);
    QVERIFY(!page.checkInput());
    QCOMPARE(shownTips(&page), QStringList{QStringLiteral("IPV4AdrErrorFrame: IP Address not correct.")});
    // Correcting the text does not remove the tip. The next check gets past the address and stops
    // at the gateway, so both tips are visible although only one field is still wrong.
    edit(&page, "m_lineEditStartIp")->setText(QStringLiteral("10.0.0.2"));
    QVERIFY(!page.checkInput());
    QCOMPARE(shownTips(&page),
             (QStringList{QStringLiteral("IPV4AdrErrorFrame: IP Address not correct."),
                          QStringLiteral("IPV4GatewayErrorFrame: Gateway can not be empty.")}));
}

// Two checks in a row are needed to get two tips, because each adds at most one: first the empty
// address, then port 80, which is below 2000.
void TestFastconfigNetworkPage::pressClearsThatFieldOnly()
{
    FastConfigQUARNDialog page;
    page.show();
    modifyBox(&page)->setChecked(true);
    Fields fields;
    fields.startIp.clear();
    fill(&page, fields);
    QVERIFY(!page.checkInput());
    fields.startIp = QStringLiteral("10.0.0.2");
    fields.port = QStringLiteral("80");
    fill(&page, fields);
    QVERIFY(!page.checkInput());
    QCOMPARE(shownTips(&page).size(), 2);
    QTest::mousePress(edit(&page, "m_lineEditPort"), Qt::LeftButton);
    // The address tip stays although its text has been valid since the second fill. Pressing an
    // edit clears its tip and error look, and only for that edit.
    QCOMPARE(shownTips(&page), QStringList{QStringLiteral("IPV4AdrErrorFrame: Please input IP Address.")});
    QCOMPARE(editsInError(&page), QStringList{QStringLiteral("m_lineEditStartIp")});
    QTest::mousePress(edit(&page, "m_lineEditStartIp"), Qt::LeftButton);
    QVERIFY(shownTips(&page).isEmpty());
    QVERIFY(editsInError(&page).isEmpty());
}

// The validators refuse only what can never become right while typing; ranges are left to the
// page's check. `validate` takes its text and position by non-const reference, hence the named
// variables.
void TestFastconfigNetworkPage::typingRules()
{
    FastConfigQUARNDialog page;
    int position = 0;
    QString sixDigits = QStringLiteral("655350");
    QCOMPARE(edit(&page, "m_lineEditPort")->validator()->validate(sixDigits, position), QValidator::Invalid);
    // Five digits are let through although 65536 is above the limit, and the page's check then
    // reports it with a tip. The six digits above are stopped at the keyboard.
    QString outOfRange = QStringLiteral("65536");
    QVERIFY(edit(&page, "m_lineEditPort")->validator()->validate(outOfRange, position) != QValidator::Invalid);
    // An unfinished address must not be Invalid, or the user could not type past the second dot.
    QString partial = QStringLiteral("10.17.");
    QVERIFY(edit(&page, "m_lineEditStartIp")->validator()->validate(partial, position) != QValidator::Invalid);
    QString leadingZero = QStringLiteral("10.017.1.1");
    QCOMPARE(edit(&page, "m_lineEditGateway")->validator()->validate(leadingZero, position), QValidator::Invalid);
}

void TestFastconfigNetworkPage::settingsInAndOut()
{
    FastConfigQUARNDialog page;
    FastConfigNetworkSettings shown;
    shown.modifyNetParam = true;
    shown.startIp = QStringLiteral("127.0.0.10");
    shown.port = 8000;
    shown.httpPort = 80;
    page.setNetworkSettings(shown);
    QVERIFY(page.isModifyChecked());
    QVERIFY(edit(&page, "m_lineEditStartIp")->isEnabled());
    QCOMPARE(edit(&page, "m_lineEditPort")->text(), QStringLiteral("8000"));
    QCOMPARE(edit(&page, "m_lineEditHttpPort")->text(), QStringLiteral("80"));

    fill(&page,
         {QStringLiteral(" 10.1.2.3"), QStringLiteral("9000"), QStringLiteral("255.255.0.0"),
          QStringLiteral("10.1.0.1"), QStringLiteral("8080")});
    FastConfigNetworkSettings read;
    // Set to false while the box is ticked, so the flag would turn true if the page wrote it.
    read.modifyNetParam = false;
    page.getNetworkSettings(read);
    // The check accepts blanks around an address but the page does not strip them here, so whoever
    // uses these settings receives the leading space.
    QCOMPARE(read.startIp, QStringLiteral(" 10.1.2.3")); // as typed
    QCOMPARE(read.port, 9000);
    QCOMPARE(read.subnetMask, QStringLiteral("255.255.0.0"));
    QCOMPARE(read.gateway, QStringLiteral("10.1.0.1"));
    QCOMPARE(read.httpPort, 8080);
    QCOMPARE(read.modifyNetParam, false); // the wizard's to set

    // Unchecking disables the fields but keeps their texts.
    modifyBox(&page)->setChecked(false);
    QVERIFY(!edit(&page, "m_lineEditGateway")->isEnabled());
    QCOMPARE(edit(&page, "m_lineEditGateway")->text(), QStringLiteral("10.1.0.1"));
}

void TestFastconfigNetworkPage::gatewayRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::newRow("private") << "192.168.1.1" << true;
    QTest::newRow("public") << "8.8.4.1" << true;
    QTest::newRow("zero net") << "0.1.2.3" << false;
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("multicast") << "239.1.1.1" << false;
    QTest::newRow("reserved") << "240.0.0.1" << false;
    QTest::newRow("broadcast") << "255.255.255.255" << false;
    QTest::newRow("not an address") << "10.1.1.256" << false;
}

// Calls the rule directly with text, so malformed input has to give false just like an address of
// the wrong kind.
void TestFastconfigNetworkPage::gatewayRule()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QCOMPARE(kalui::IsIPv4Gateway(text), usable);
}

QTEST_MAIN(TestFastconfigNetworkPage)
#include "tst_fastconfig_network_page.moc"
