// The discovery page's side panels on their own: the activation panel (strength meter, password and code rules,
// cloud wording, reset-method page) and the network-parameter panel (field checks, the request block, batch
// flags, DHCP and the cloud-service pages).
#include "Configure/ConfigureManager.h"
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/MultiStateLineEdit.h"
#include "kalui/PathComboBox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace CorvexPlugin;

// Lets a data column hold such a list, since addColumn and QFETCH work through Qt's meta-type
// system. The macro specialises a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

using Inputs = QList<QStringList>;

// Shared by several refusals: a password with too few kinds of characters, one that contains the
// user name but is already too weak, and one with too many bytes.
const char kRange[] = "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and "
                      "special character for your password with at least two kinds of them contained.";

// Finds a widget at any depth by its object name and type. A wrong name or type ends the program
// with the name in the message, instead of a null pointer being used later. QVERIFY cannot be used
// here, because its plain return does not fit a function that returns a value.
template <typename T = QLineEdit>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Settings as "setup.xml" gives them; the panels read them when they are built.
void useSettings(int versionType, int translator)
{
    // Static, so the folder lives until the program ends and the loaded path stays valid between
    // calls.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.xml"));
    QFile file(path);
    // On failure QVERIFY marks the running test as failed but leaves only this helper; the caller
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The order in the file is the reverse of the parameters: %1 is the translator and %2 the
    // version type.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n"
                              " <Translator><Value>%1</Value></Translator>\n"
                              " <VersionType><Value>%2</Value></VersionType>\n</Setup>\n")
                   .arg(translator)
                   .arg(versionType)
                   .toUtf8());
    // Closed before loading, because the manager reads the file by its path and buffered text
    // might not have been written yet.
    file.close();
    QVERIFY(ConfigureManager::instance()->load(path));
}

// Each input is a pair of object name and text. setText is not held back by a validator, so the
// panel's own checks also meet texts that could not be typed.
void fill(QObject *panel, const Inputs &inputs)
{
    for (const QStringList &input : inputs)
        child(panel, qPrintable(input.first()))->setText(input.at(1));
}

// The network panel reports its refusals as tool tips. An empty result means that none is showing.
QString tipText()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// A complete record that passes the panel's checks, so a test has to spoil only the field it is
// about. Zeroing it first leaves the members not set here at 0. Devices made here differ in serial
// and address but share one MAC.
QUARN_DEVICE_INFO device(const char *serial, const char *ip)
{
    QUARN_DEVICE_INFO d{};
    std::strcpy(d.serialNumber, serial);
    std::strcpy(d.macAddress, "aa:bb:cc:00:00:01");
    std::strcpy(d.ipv4Address, ip);
    std::strcpy(d.ipv4SubnetMask, "255.255.255.0");
    std::strcpy(d.ipv4Gateway, "192.168.1.1");
    std::strcpy(d.ipv6Address, "fe80::1");
    std::strcpy(d.ipv6Gateway, "fe80::fffe");
    d.ipv6PrefixLength = 64;
    d.ipv6State = 1;
    d.supportFlags = 0x02 | 0x04;
    d.port = 8000;
    d.httpPort = 80;
    d.deviceTypeCode = 0x1000;
    return d;
}

} // namespace

// Takes the links the desktop would open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by its name through QDesktopServices, so it has to stay a slot named "open".
    void open(const QUrl &url) { opened.append(url); }
};

// Tests both panels without a device or a page. A test builds its own panel, puts in a record or
// texts, and emits the panel's confirm or cancel signal in place of a press on the button. What
// follows is read from the panel's outgoing signals, its error frames or the tool tip. Widgets are
// reached by object name, so the names in the forms are part of what the tests rely on. The
// settings are the one state shared between tests: the panels read them while being built, and
// initTestCase loads version 0 and translator 0 for the whole run.
class TestDiscoveryPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void meterShowsEachLevel_data();
    void meterShowsEachLevel();
    void activationChecksInOrder_data();
    void activationChecksInOrder();
    void activationKeepsSecretsToItself();
    void cloudBoxDecidesTheCodeChecks();
    void cloudWording_data();
    void cloudWording();
    void securityPageOffersTheRunsMethods();
    void securityQuestionChecks_data();
    void securityQuestionChecks();
    void networkChecksInOrder_data();
    void networkChecksInOrder();
    void networkBlockFromTheSingleLayout();
    void networkBatchFlags_data();
    void networkBatchFlags();
    void networkDhcpUntickRestoresTheRecord();
    void networkCloudCodePage();
    void gatewayRule_data();
    void gatewayRule();
};

void TestDiscoveryPanels::initTestCase()
{
    useSettings(0, 0);
}

void TestDiscoveryPanels::meterShowsEachLevel_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("bars");
    const QStringList grey = {"grey", "grey", "grey"};
    QTest::newRow("empty") << QString() << QString() << grey;
    // Length alone earns no rating: eight characters of a single kind stay grey.
    QTest::newRow("one class") << "abcdefgh" << QString() << grey;
    // Four kinds of characters, but one short of the minimum of eight, so the meter shows nothing.
    QTest::newRow("seven bytes") << "Ab1!xyz" << QString() << grey;
    QTest::newRow("weak") << "abcd1234"
                          << "Weak" << QStringList{"red", "grey", "grey"};
    // Like the weak example this has two kinds, but a special character counts for more than a
    // digit. A third kind makes it strong.
    QTest::newRow("medium") << "abcdefg!"
                            << "Medium" << QStringList{"yellow", "yellow", "grey"};
    QTest::newRow("strong") << "abcd123!"
                            << "Strong" << QStringList{"green", "green", "green"};
    QTest::newRow("four classes rate strong") << "Abcd123!"
                                              << "Strong" << QStringList{"green", "green", "green"};
}

void TestDiscoveryPanels::meterShowsEachLevel()
{
    QFETCH(QString, password);
    QFETCH(QString, word);
    QFETCH(QStringList, bars);
    ActiveDialog panel;
    // QLineEdit signals a change only when the text differs, so without this step the empty
    // password would not reach the meter at all.
    child(&panel, "m_lineEditNewPassword")->setText(QStringLiteral("x"));
    child(&panel, "m_lineEditNewPassword")->setText(password);
    QCOMPARE(child<QLabel>(&panel, "m_labelLevel")->text(), word);
    for (int i = 0; i < 3; ++i) {
        const QPixmap expected(
            QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png").arg(bars.at(i)));
        // Two missing pictures would compare as equal, so the expected one must have been loaded.
        QVERIFY(!expected.isNull());
        const QLabel *bar = child<QLabel>(&panel, qPrintable(QStringLiteral("m_labelLevel%1").arg(i + 1)));
        // Compared as images, because QPixmap has no comparison of its contents. The bars are
        // numbered from 1, the list from 0.
        QCOMPARE(bar->pixmap(Qt::ReturnByValue).toImage(), expected.toImage());
    }
}

// A row gives the texts to fill in, the frame and label where the refusal must appear, and its
// wording. Many rows break more than one rule, which fixes the order of the checks as well as the
// checks themselves. Empty texts in the last three columns mean that the activation goes through.
void TestDiscoveryPanels::activationChecksInOrder_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("tipFrame");
    QTest::addColumn<QString>("tipLabel");
    QTest::addColumn<QString>("message");
    const auto pw = [](const char *first, const char *second) {
        return Inputs{{"m_lineEditNewPassword", first}, {"m_lineEditConfirmPassword", second}};
    };
    QTest::newRow("empty") << false << Inputs{} << "frame"
                           << "newPswHintLabel"
                           << "The password can not be empty.";
    // Both texts are also too short, so this row shows that the comparison comes before the
    // rating.
    QTest::newRow("mismatch before weak") << false << pw("abc", "abd") << "secondTipFrame"
                                          << "confirmPswLabel"
                                          << "The password you typed do not match.";
    QTest::newRow("weak") << false << pw("abcdefgh", "abcdefgh") << "frame"
                          << "newPswHintLabel" << kRange;
    // Lower case only, and it contains the user name: the rating is checked first, so the range
    // message wins. The next row has three kinds of characters and therefore gets as far as the
    // name check, which ignores case.
    QTest::newRow("admin rating 0 gets the range") << false << pw("adminadm", "adminadm") << "frame"
                                                   << "newPswHintLabel" << kRange;
    QTest::newRow("admin any case") << false << pw("xAdMiN12", "xAdMiN12") << "frame"
                                    << "newPswHintLabel"
                                    << "The password can not contain username.";
    // 16 characters but 18 bytes: the device would not get what was typed.
    QTest::newRow("over the field") << false << pw("Abcdefgh123456\xc3\xa9\xc3\xa9", "Abcdefgh123456\xc3\xa9\xc3\xa9")
                                    << "frame"
                                    << "newPswHintLabel" << kRange;
    // Passes the password checks, so in the rows built on it only the verification code can be
    // refused.
    Inputs good = pw("Abcd1234", "Abcd1234");
    // The code fields are empty here as well, but with the box off they are not looked at.
    QTest::newRow("codes unchecked when the box is off") << false << good << QString() << QString() << QString();
    QTest::newRow("code empty") << true << good << "verificationCodeTipFrame"
                                << "verificationCodeLabel"
                                << "Please input the verification code.";
    QTest::newRow("confirmation empty") << true << (good + Inputs{{"m_lineEditVerCode", "abcdef"}})
                                        << "confirmVerificationCodeTipFrame"
                                        << "confirmVerificationCodeLabel"
                                        << "Please input the confirm verification code.";
    // The same letters in another case do not match; the two codes are compared exactly.
    QTest::newRow("case differs") << true
                                  << (good
                                      + Inputs{{"m_lineEditVerCode", "abcdef"}, {"m_lineEditConfirmVerCode", "ABCDEF"}})
                                  << "confirmVerificationCodeTipFrame"
                                  << "confirmVerificationCodeLabel"
                                  << "The password you typed do not match.";
    // The codes agree, so the comparison lets them through and the length is what is refused. The
    // six characters of the last row are accepted.
    QTest::newRow("code of five") << true
                                  << (good
                                      + Inputs{{"m_lineEditVerCode", "abcde"}, {"m_lineEditConfirmVerCode", "abcde"}})
                                  << "verificationCodeTipFrame"
                                  << "verificationCodeLabel"
                                  << "Invalid verification code.";
    QTest::newRow("valid with code")
        << true << (good + Inputs{{"m_lineEditVerCode", "abc123"}, {"m_lineEditConfirmVerCode", "abc123"}}) << QString()
        << QString() << QString();
}

void TestDiscoveryPanels::activationChecksInOrder()
{
    QFETCH(bool, cloud);
    QFETCH(Inputs, inputs);
    QFETCH(QString, tipFrame);
    QFETCH(QString, tipLabel);
    QFETCH(QString, message);
    ActiveDialog panel;
    // isVisible is true only for children of a shown window, so without this the frame checks
    // below could not succeed.
    panel.show();
    panel.setTessioVisible(true, cloud);
    panel.setCurrentPage(0);
    // Filled in after setTessioVisible, because showing the cloud block empties the code fields.
    fill(&panel, inputs);
    QSignalSpy confirmed(&panel, &ActiveDialog::signalsActive);
    // Stands in for a press on the confirm button.
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(confirmed.count(), message.isEmpty() ? 1 : 0);
    const QStringList frames = {"frame", "secondTipFrame", "verificationCodeTipFrame",
                                "confirmVerificationCodeTipFrame"};
    // Exactly the expected frame may show. For a row that passes, tipFrame is empty and matches no
    // name, so the four must stay hidden.
    for (const QString &frame : frames)
        QCOMPARE(child<QWidget>(&panel, qPrintable(frame))->isVisible(), frame == tipFrame);
    if (!message.isEmpty())
        QCOMPARE(child<QLabel>(&panel, qPrintable(tipLabel))->text(), message);
}

void TestDiscoveryPanels::activationKeepsSecretsToItself()
{
    ActiveDialog panel;
    panel.show();
    panel.setCurrentPage(0);
    auto *password = child(&panel, "m_lineEditNewPassword");
    password->setFocus();
    password->setText(QStringLiteral("Abcd1234"));
    // No clipboard in or out of the password and code fields.
    QApplication::clipboard()->setText(QStringLiteral("pasted!!"));
    auto *confirmation = child(&panel, "m_lineEditConfirmPassword");
    // Sends the platform's own shortcut, so the key handling of the field is tested and not just a
    // method call.
    QTest::keySequence(confirmation, QKeySequence::Paste);
    QVERIFY(confirmation->text().isEmpty());
    password->selectAll();
    // The text is selected, so an ordinary field would now replace the clipboard. Finding the old
    // text there shows that the copy was refused.
    QTest::keySequence(password, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted!!"));

    // A press into a refused field clears its mark.
    emit panel.signalConfirmButtonClicked();
    // The password is filled and the confirmation still empty, which counts as a mismatch and
    // marks the second field.
    QVERIFY(child<QWidget>(&panel, "secondTipFrame")->isVisible());
    // A real press is needed: setting the focus or the text would not show that the press itself
    // takes away the frame and the red state.
    QTest::mouseClick(confirmation, Qt::LeftButton);
    QVERIFY(!child<QWidget>(&panel, "secondTipFrame")->isVisible());
    QCOMPARE(child<kalui::MultiStateLineEdit>(&panel, "m_lineEditConfirmPassword")->lineEditState(),
             int(kalui::MultiStateLineEdit::NormalState));

    // Closing the panel forgets the password.
    panel.hide();
    QVERIFY(password->text().isEmpty());
}

void TestDiscoveryPanels::cloudBoxDecidesTheCodeChecks()
{
    ActiveDialog panel;
    // The starting values are the opposite of the expected result, so a call that leaves an
    // argument untouched fails the check.
    bool shown = true, checked = true;
    QString code = QStringLiteral("x");
    panel.setTessioVisible(true, true);
    panel.getTessioInfo(shown, checked, code); // a hidden panel shows no box
    QVERIFY(!shown && !checked && code.isEmpty());
    panel.show();
    panel.setCurrentPage(0);
    child(&panel, "m_lineEditVerCode")->setText(QStringLiteral("abc123"));
    panel.getTessioInfo(shown, checked, code);
    // The box was set before the panel was shown, and the setting has to survive until then.
    QVERIFY(shown && checked);
    QCOMPARE(code, QStringLiteral("abc123"));
    // Unticking disables the code fields; hiding the block keeps the code but reports nothing.
    child<QCheckBox>(&panel, "checkBoxTessio")->setChecked(false);
    QVERIFY(!child(&panel, "m_lineEditVerCode")->isEnabled());
    panel.setTessioVisible(false, false);
    panel.getTessioInfo(shown, checked, code);
    QVERIFY(!shown && !checked && code.isEmpty());
    // Showing it again empties the codes.
    panel.setTessioVisible(true, true);
    QVERIFY(child(&panel, "m_lineEditVerCode")->text().isEmpty());
    // The box was unticked before the block was hidden. Showing it again with a second argument of
    // true ticks it, which enables the code fields.
    QVERIFY(child(&panel, "m_lineEditVerCode")->isEnabled());
}

void TestDiscoveryPanels::cloudWording_data()
{
    // These two numbers go into setup.xml. Translator 0 gives a notice with links, 1 a plain one;
    // the version selects the names used in the texts.
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("translator");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("brand"); // of the code tip and the notice
    QTest::addColumn<bool>("links");
    QTest::newRow("V0 T0") << 0 << 0 << "Enable Tessio service"
                           << "Tessio" << true;
    QTest::newRow("V0 T1") << 0 << 1 << "Enable Tessio service"
                           << "Tessio" << false;
    QTest::newRow("V1 T0") << 1 << 0 << "Enable Ambrel service"
                           << "Ambrel" << true;
    // An empty box text stands for a box that is not shown at all.
    QTest::newRow("V1 T1 hidden") << 1 << 1 << QString() << "Ambrel" << false;
    // Version 2 mixes the names: the box keeps the one of version 0, while the code tip and the
    // notice use the one of version 1.
    QTest::newRow("V2 T0") << 2 << 0 << "Enable Tessio service"
                           << "Ambrel" << true;
    QTest::newRow("V2 T1") << 2 << 1 << "Enable Tessio service"
                           << "Ambrel" << false;
}

void TestDiscoveryPanels::cloudWording()
{
    QFETCH(int, version);
    QFETCH(int, translator);
    QFETCH(QString, box);
    QFETCH(QString, brand);
    QFETCH(bool, links);
    // Loaded before the panels are declared, since they take their wording while they are built.
    useSettings(version, translator);
    ActiveDialog active;
    ModifyNetParamDialog network;
    // Put back at once and not at the end, because a failing check leaves the function early and
    // would pass these settings on to the next test.
    useSettings(0, 0);
    for (QWidget *panel : {static_cast<QWidget *>(&active), static_cast<QWidget *>(&network)}) {
        auto *check = child<QCheckBox>(panel, "checkBoxTessio");
        // isHidden asks whether the box itself was hidden. isVisible would not do, as the panels
        // are not shown here and it would be false in either case.
        QCOMPARE(check->isHidden(), box.isEmpty());
        if (!box.isEmpty())
            QCOMPARE(check->text(), box);
        QVERIFY(child<QLabel>(panel, "m_labelTiPCode")->text().startsWith("To enable " + brand));
        const QString notice = child<QLabel>(panel, "m_lableTipWarn")->text();
        QCOMPARE(notice.contains(QLatin1String("<a ")), links);
        // Only the activation panel leaves the notice empty for another brand in plain mode.
        if (!(panel == &active && translator == 1 && version != 0))
            QVERIFY2(notice.startsWith("The " + brand + " service"), qPrintable(notice));
    }
    // The activation panel's links open through the desktop.
    if (links) {
        // The handler points at this local object, so it is removed again before the block ends.
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // The link contains a blank, so the panel has to cope with an address that is not strictly
        // encoded. Only the host is compared, which leaves open how the blank is written.
        emit child<QLabel>(&active, "m_lableTipWarn")->linkActivated(QStringLiteral("https://terms.example/a b"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first().host(), QStringLiteral("terms.example"));
    }
}

void TestDiscoveryPanels::securityPageOffersTheRunsMethods()
{
    ActiveDialog panel;
    auto *modes = child<QComboBox>(&panel, "m_cmbSecurityMode");
    auto *pages = child<QStackedWidget>(&panel, "stackedWidget_2");
    panel.setCurrentPage(1);
    // Set twice on purpose: the second call must replace the entries, or the list would hold four
    // and not two.
    panel.setSecurityModes(true, true, false);
    panel.setSecurityModes(true, true, false);
    QCOMPARE(modes->count(), 2);
    QCOMPARE(pages->currentIndex(), 0);
    // The page says why it follows the activation, naming the ways offered.
    auto *hint = child<QLabel>(&panel, "m_labelSecurityHint");
    QVERIFY(hint->text().contains(QLatin1String("forgotten admin password")));
    QVERIFY(hint->text().contains(QLatin1String("GUID files")));
    QVERIFY(hint->text().contains(QLatin1String("security questions")));
    // Choosing the second entry switches the inner pages to the questions.
    modes->setCurrentIndex(1);
    QCOMPARE(pages->currentIndex(), 1);
    // A later run without GUID export no longer offers it.
    panel.setSecurityModes(false, true, false);
    QCOMPARE(modes->count(), 1);
    // The questions are now the first entry, at index 0, yet they keep the value 1. The page has
    // to follow this value; going by the index would show the GUID page.
    QCOMPARE(modes->currentData().toInt(), 1);
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(!hint->text().contains(QLatin1String("GUID")));
    QVERIFY(hint->text().contains(QLatin1String("security questions")));

    // GUID mode: an empty folder is refused, any other text passes on unchanged with the password.
    panel.setSecurityModes(true, false, false);
    QVERIFY(hint->text().contains(QLatin1String("GUID files")));
    QVERIFY(!hint->text().contains(QLatin1String("questions")));
    // The password was typed on the first page. The export needs it again, so it has to travel
    // with the folder in the signal.
    child(&panel, "m_lineEditNewPassword")->setText(QStringLiteral("Abcd1234"));
    QSignalSpy exported(&panel, &ActiveDialog::signalExportGuiFile);
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(exported.count(), 0);
    QCOMPARE(child<TipMessageItem>(&panel, "errorFrame")->text(), QStringLiteral("File path cannot be empty."));
    // The refusal appears twice, as a message and as the error state of the path box.
    QVERIFY(child<kalui::PathComboBox>(&panel, "pathComboBox")->errorState());
    child<kalui::PathComboBox>(&panel, "pathComboBox")->setEditText(QStringLiteral("/no/such/folder"));
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(exported.count(), 1);
    // The folder does not exist, and still it is passed on: the panel checks only for an empty
    // path.
    QCOMPARE(exported.first().at(0).toString(), QStringLiteral("/no/such/folder"));
    QCOMPARE(exported.first().at(1).toString(), QStringLiteral("Abcd1234"));
}

// A row gives the answers, the entries chosen in the three lists and the refusal expected. The
// entries count from 0, while the ids sent to the device count from 1.
void TestDiscoveryPanels::securityQuestionChecks_data()
{
    QTest::addColumn<Inputs>("answers");
    QTest::addColumn<QList<int>>("questions"); // selected entries of the three rows
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("message");
    // The blanks around the first answer are there to show that it is sent as typed.
    const Inputs all = {{"m_lineEditAnswer1", " one "}, {"m_lineEditAnswer2", "two"}, {"m_lineEditAnswer3", "three"}};
    // Blanks alone count as empty. Answer 3 is missing too, but the rows are checked from the top,
    // so the message belongs to row 2.
    QTest::newRow("answer 2 blank") << Inputs{{"m_lineEditAnswer1", "one"}, {"m_lineEditAnswer2", "   "}}
                                    << QList<int>{0, 1, 2} << "answer2ErrorFrame"
                                    << "Answer cannot be empty.";
    // Of two equal questions the upper row gets the message, here row 1 and in the next case row
    // 2.
    QTest::newRow("rows 1 and 3 alike") << all << QList<int>{4, 1, 4} << "answer1ErrorFrame"
                                        << "The security questions cannot be same.";
    QTest::newRow("rows 2 and 3 alike") << all << QList<int>{0, 6, 6} << "answer2ErrorFrame"
                                        << "The security questions cannot be same.";
    // 257 characters are too many. The other answers are empty, so the refusal at row 1 also shows
    // that its length is checked before the rows below.
    QTest::newRow("answer over its field")
        << Inputs{{"m_lineEditAnswer1", QString(257, 'a')}} << QList<int>{0, 1, 2} << "answer1ErrorFrame"
        << "The answer is too long or holds characters the device cannot receive.";
    // Entries 14, 0 and 7 have to arrive as the ids 15, 1 and 8.
    QTest::newRow("sent as typed") << all << QList<int>{14, 0, 7} << QString() << QString();
}

void TestDiscoveryPanels::securityQuestionChecks()
{
    QFETCH(Inputs, answers);
    QFETCH(QList<int>, questions);
    QFETCH(QString, tip);
    QFETCH(QString, message);
    ActiveDialog panel;
    panel.setCurrentPage(1);
    panel.setSecurityModes(false, true, false);
    QCOMPARE(child<QComboBox>(&panel, "m_cmbQuestion1")->count(), 15);
    // The third list starts on question 3, before the test chooses anything.
    QCOMPARE(child<QComboBox>(&panel, "m_cmbQuestion3")->currentData().toInt(), 3);
    fill(&panel, answers);
    for (int i = 0; i < 3; ++i)
        child<QComboBox>(&panel, qPrintable(QStringLiteral("m_cmbQuestion%1").arg(i + 1)))
            ->setCurrentIndex(questions[i]);
    child(&panel, "m_lineEditNewPassword")->setText(QStringLiteral("Abcd1234"));
    QSignalSpy sent(&panel, &ActiveDialog::signalSetQuestions);
    emit panel.signalConfirmButtonClicked();
    if (!message.isEmpty()) {
        // A refused row must not send anything, not even the answers that were fine.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(child<TipMessageItem>(&panel, qPrintable(tip))->text(), message);
        return;
    }
    QCOMPARE(sent.count(), 1);
    const auto list = sent.first().at(0).value<QVector<QuestionInfo>>();
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].questionId, 15);
    // Blanks are ignored only when deciding whether an answer is empty; the text sent keeps them.
    QCOMPARE(list[0].answer, QStringLiteral(" one "));
    QCOMPARE(list[1].questionId, 1);
    QCOMPARE(list[2].questionId, 8);
    QCOMPARE(sent.first().at(1).toString(), QStringLiteral("Abcd1234"));
}

// The device count picks the layout: 1 shows the fields of a single device, filled from its
// record, and 2 the batch fields. In the single layout a row spoils one field and mostly leaves
// the password empty. That its own message still comes first shows that the password is checked
// after the address, port and IPv6 fields.
void TestDiscoveryPanels::networkChecksInOrder_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const Inputs pw = {{"m_lineEditAdminPassword", "Admin1234"}};
    QTest::newRow("address 0.0.0.0") << 1 << Inputs{{"m_lineEditIpAddress", "0.0.0.0"}} << "m_lineEditIpAddress"
                                     << "IP Address not correct.";
    QTest::newRow("address empty") << 1 << Inputs{{"m_lineEditIpAddress", ""}} << "m_lineEditIpAddress"
                                   << "Please input IP Address.";
    // The lowest port allowed is 1025, so this is the nearest refused value. A batch row below
    // uses 1025 itself.
    QTest::newRow("port 1024") << 1 << Inputs{{"m_lineEditPort", "1024"}} << "m_lineEditPort"
                               << "Device port ranges from 1025 to 65535.";
    QTest::newRow("port 0") << 1 << Inputs{{"m_lineEditPort", "0"}} << "m_lineEditPort"
                            << "Device port ranges from 1025 to 65535.";
    QTest::newRow("mask empty") << 1 << Inputs{{"m_lineEditSubnetMask", ""}} << "m_lineEditSubnetMask"
                                << "Subnet mask can not be empty.";
    // Each part is a valid number, but the one bits are not in a single run from the left, so it
    // is no mask.
    QTest::newRow("mask holes") << 1 << Inputs{{"m_lineEditSubnetMask", "255.0.255.0"}} << "m_lineEditSubnetMask"
                                << "Subnet Mask not correct.";
    QTest::newRow("gateway .255") << 1 << Inputs{{"m_lineEditGateway", "192.168.1.255"}} << "m_lineEditGateway"
                                  << "Gateway not correct.";
    QTest::newRow("gateway empty") << 1 << Inputs{{"m_lineEditGateway", ""}} << "m_lineEditGateway"
                                   << "Gateway can not be empty.";
    QTest::newRow("IPv6 address") << 1 << Inputs{{"m_lineEditIPV6Address", "fe80::zz"}} << "m_lineEditIPV6Address"
                                  << "IPv6 Address not correct.";
    QTest::newRow("IPv6 gateway") << 1 << Inputs{{"m_lineEditIPV6Gateway", ""}} << "m_lineEditIPV6Gateway"
                                  << "IPv6 gateway not correct.";
    // 127 is the upper limit, so 128 is just outside; the lower limit 0 is among the edges that
    // pass.
    QTest::newRow("prefix 128") << 1 << Inputs{{"m_lineEditIPV6SubnetMaskLen", "128"}} << "m_lineEditIPV6SubnetMaskLen"
                                << "IPv6 prefix length ranges from 0 to 127.";
    QTest::newRow("prefix empty") << 1 << Inputs{{"m_lineEditIPV6SubnetMaskLen", ""}} << "m_lineEditIPV6SubnetMaskLen"
                                  << "IPv6 prefix length ranges from 0 to 127.";
    QTest::newRow("http 0") << 1 << Inputs{{"m_lineEditHttpPort", "0"}} << "m_lineEditHttpPort"
                            << "Http port ranges from 1 to 65535.";
    // Nothing is changed, so the values from the record pass and the missing password is the first
    // thing refused.
    QTest::newRow("password empty") << 1 << Inputs{} << "m_lineEditAdminPassword"
                                    << "Sorry, please enter the administrator password.";
    // 15 characters but 17 bytes, because the two accented letters take two bytes each. The limit
    // goes by bytes, not by characters.
    QTest::newRow("password not sendable")
        << 1 << Inputs{{"m_lineEditAdminPassword", QString::fromUtf8("Abcdefgh12345\xc3\xa9\xc3\xa9")}}
        << "m_lineEditAdminPassword"
        << "The password is too long or holds characters the device cannot receive.";
    // The outermost accepted values together: the highest device port, the lowest HTTP port, no
    // gateway and the shortest prefix.
    QTest::newRow("single edges pass") << 1
                                       << (pw
                                           + Inputs{{"m_lineEditPort", "65535"},
                                                    {"m_lineEditHttpPort", "1"},
                                                    {"m_lineEditGateway", "0.0.0.0"},
                                                    {"m_lineEditIPV6SubnetMaskLen", "0"}})
                                       << QString() << QString();
    // The batch layout does not take over the addresses of the ticked devices, so the start
    // address is missing until the user types one.
    QTest::newRow("batch start empty") << 2 << pw << "m_lineEditStartIp"
                                       << "Please input IP Address.";
    // The refusal falls on the gateway and not on the port, so 1025 is accepted. The HTTP port is
    // still empty here, which shows that the gateway is checked before it.
    QTest::newRow("batch port 1025 passes, gateway .0 refused") << 2
                                                                << (pw
                                                                    + Inputs{{"m_lineEditStartIp", "10.0.0.5"},
                                                                             {"m_lineEditPort", "1025"},
                                                                             {"m_lineEditSubnetMask", "255.255.255.0"},
                                                                             {"m_lineEditGateway", "10.0.0.0"}})
                                                                << "m_lineEditGateway"
                                                                << "Gateway not correct.";
    QTest::newRow("batch complete") << 2
                                    << (pw
                                        + Inputs{{"m_lineEditStartIp", "10.0.0.5"},
                                                 {"m_lineEditPort", "8000"},
                                                 {"m_lineEditSubnetMask", "255.255.255.0"},
                                                 {"m_lineEditGateway", "10.0.0.1"},
                                                 {"m_lineEditHttpPort", "80"}})
                                    << QString() << QString();
}

void TestDiscoveryPanels::networkChecksInOrder()
{
    QFETCH(int, devices);
    QFETCH(Inputs, inputs);
    QFETCH(QString, field);
    QFETCH(QString, message);
    ModifyNetParamDialog panel;
    // The panel has to be on screen for its tool tip to be shown and for the mouse press below to
    // reach the field.
    panel.show();
    QVector<QUARN_DEVICE_INFO> list = {device("S1", "192.168.1.64")};
    if (devices == 2)
        list.append(device("S2", "192.168.1.65"));
    // Has to come before fill, because setting the devices writes their values into the fields.
    panel.setDeviceList(list);
    // Without cloud support the code page cannot come in between, so confirm goes straight to the
    // field checks.
    panel.setTessioState(false, false, 0);
    fill(&panel, inputs);
    // The application has only one tool tip, so one left over from an earlier row would be read as
    // the answer to this one.
    QToolTip::hideText();
    QSignalSpy confirmed(&panel, &ModifyNetParamDialog::signalModifyNetParam);
    emit panel.signalConfirmButtonClicked();
    // A refused panel must not send the request; an accepted one sends it once and shows no
    // message.
    QCOMPARE(confirmed.count(), message.isEmpty() ? 1 : 0);
    QCOMPARE(tipText(), message);
    if (message.isEmpty())
        return;
    // The IPv6 and HTTP port checks mark no field; the others do, and a press clears the mark.
    auto *refused = child<kalui::MultiStateLineEdit>(&panel, qPrintable(field));
    const bool marks = !field.contains(QLatin1String("IPV6")) && !(devices == 1 && field.contains("HttpPort"));
    QCOMPARE(refused->lineEditState() == kalui::MultiStateLineEdit::ErrorState, marks);
    QTest::mouseClick(refused, Qt::LeftButton);
    QCOMPARE(refused->lineEditState(), int(kalui::MultiStateLineEdit::NormalState));
}

void TestDiscoveryPanels::networkBlockFromTheSingleLayout()
{
    ModifyNetParamDialog panel;
    QUARN_DEVICE_INFO d = device("S1", "192.168.1.64");
    d.httpPort = 0; // shown as a disabled "0", sent as 80
    d.port = 70000; // the low 16 bits: 4464
    panel.setDeviceList({d});
    QCOMPARE(child(&panel, "m_lineEditHttpPort")->text(), QStringLiteral("0"));
    QVERIFY(!child(&panel, "m_lineEditHttpPort")->isEnabled());
    QCOMPARE(child(&panel, "m_lineEditPort")->text(), QStringLiteral("4464"));
    // The blanks around the address have to be gone in the block, where the text is compared byte
    // by byte.
    child(&panel, "m_lineEditIpAddress")->setText(QStringLiteral(" 10.1.2.3 "));
    const QuarnNetParam block = panel.getNetParam();
    QCOMPARE(QByteArray(block.ipv4Address), QByteArray("10.1.2.3"));
    // Gateway, IPv6 address and prefix were not typed, so they show that the block carries the
    // values of the record along.
    QCOMPARE(QByteArray(block.ipv4Gateway), QByteArray("192.168.1.1"));
    QCOMPARE(QByteArray(block.ipv6Address), QByteArray("fe80::1"));
    QCOMPARE(int(block.port), 4464);
    QCOMPARE(int(block.httpPort), 80);
    QCOMPARE(int(block.ipv6PrefixLength), 64);
    QCOMPARE(int(block.dhcpEnabled), 0);
    QCOMPARE(block.passThroughValue, 0);
    const char *raw = reinterpret_cast<const char *>(&block);
    // Everything from byte 316 to the end of the block has to be zero. The offset is fixed, so it
    // must be adjusted if members before it change.
    QVERIFY(std::all_of(raw + 316, raw + sizeof(block), [](char c) { return c == 0; }));

    // A device that reports no IPv6 settings: the fields are empty and disabled, their checks skipped.
    d.ipv6State = 0;
    panel.setDeviceList({d});
    // The record still holds fe80::1. The field is empty because ipv6State is 0, so the state
    // decides and not the text.
    QVERIFY(child(&panel, "m_lineEditIPV6Address")->text().isEmpty());
    QVERIFY(!child(&panel, "m_lineEditIPV6Address")->isEnabled());
    // An empty gateway shows as 0.0.0.0.
    std::memset(d.ipv4Gateway, 0, sizeof(d.ipv4Gateway));
    panel.setDeviceList({d});
    QCOMPARE(child(&panel, "m_lineEditGateway")->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(child(&panel, "m_lineEditSerialNumber")->text(), QStringLiteral("S1"));
    QVERIFY(child(&panel, "m_lineEditSerialNumber")->isReadOnly());
    // A look-alike's serial shows what it carries besides the device's.
    std::snprintf(d.serialNumber, sizeof(d.serialNumber), "S1\xe2\x80\x8b");
    panel.setDeviceList({d});
    // The three bytes after S1 are the UTF-8 form of U+200B, a space of zero width. Shown
    // unchanged, the serial would look exactly like that of device S1, so it is written out as an
    // escape.
    QCOMPARE(child(&panel, "m_lineEditSerialNumber")->text(), QStringLiteral("S1\\u200B"));
}

// Two records decide together which batch fields can be used. The last three columns give the
// state expected for start address and mask, for the gateway and for the HTTP port.
void TestDiscoveryPanels::networkBatchFlags_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<int>("secondIpv6State");
    QTest::addColumn<int>("secondHttpPort");
    QTest::addColumn<bool>("addresses");
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<bool>("httpPort");
    QTest::newRow("ordinary") << 0x1000 << 0x1000 << 1 << 80 << true << true << true;
    // Both types lie within the locked range, one at its start and one at its end. That locks
    // start address and mask but leaves the gateway open.
    QTest::newRow("all locked types") << 0x9D00 << 0x9FFF << 1 << 80 << false << true << true;
    // 0xA000 is the first code after 0x9FFF, so one device just outside is enough to open the
    // addresses for the batch.
    QTest::newRow("one type outside the locked blocks") << 0x9D00 << 0xA000 << 1 << 80 << true << true << true;
    // The gateway opens as soon as one of the devices reports IPv6. The case in which none does
    // follows in the test itself.
    QTest::newRow("one device reports IPv6") << 0x1000 << 0x1000 << 0 << 80 << true << true << true;
    // The HTTP port works the other way round: a single device without one locks the field for the
    // whole batch.
    QTest::newRow("one without HTTP port") << 0x1000 << 0x1000 << 1 << 0 << true << true << false;
}

void TestDiscoveryPanels::networkBatchFlags()
{
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    QFETCH(int, secondIpv6State);
    QFETCH(int, secondHttpPort);
    QFETCH(bool, addresses);
    QFETCH(bool, gateway);
    QFETCH(bool, httpPort);
    ModifyNetParamDialog panel;
    QUARN_DEVICE_INFO first = device("S1", "10.0.0.2");
    QUARN_DEVICE_INFO second = device("S2", "10.0.0.3");
    first.deviceTypeCode = firstType;
    second.deviceTypeCode = secondType;
    // The columns hold int, while the record has narrower members, hence the casts.
    second.ipv6State = uint8_t(secondIpv6State);
    second.httpPort = uint16_t(secondHttpPort);
    panel.setDeviceList({first, second});
    QCOMPARE(child(&panel, "m_lineEditStartIp")->isEnabled(), addresses);
    QCOMPARE(child(&panel, "m_lineEditSubnetMask")->isEnabled(), addresses);
    QCOMPARE(child(&panel, "m_lineEditGateway")->isEnabled(), gateway);
    QCOMPARE(child(&panel, "m_lineEditHttpPort")->isEnabled(), httpPort);
    // IPv6 addresses belong to a single device, so in a batch the field is locked even if the
    // devices report IPv6.
    QVERIFY(!child(&panel, "m_lineEditIPV6Address")->isEnabled());
    QVERIFY(child(&panel, "m_lineEditStartIp")->text().isEmpty());
    // The batch DHCP box starts unticked, which means that addresses are given out by hand.
    QVERIFY(panel.isBatchStaticIp());
    // Without IPv6 reports at all, the gateway stays locked.
    first.ipv6State = 0;
    second.ipv6State = 0;
    panel.setDeviceList({first, second});
    QVERIFY(!child(&panel, "m_lineEditGateway")->isEnabled());
    // DHCP empties and locks the addresses; unticking opens them whatever the types.
    child(&panel, "m_lineEditStartIp")->setText(QStringLiteral("10.0.0.9"));
    child<QCheckBox>(&panel, "m_checkBoxBatchDHCP")->setChecked(true);
    QVERIFY(!panel.isBatchStaticIp());
    QVERIFY(child(&panel, "m_lineEditStartIp")->text().isEmpty());
    QVERIFY(!child(&panel, "m_lineEditStartIp")->isEnabled());
    child<QCheckBox>(&panel, "m_checkBoxBatchDHCP")->setChecked(false);
    QVERIFY(child(&panel, "m_lineEditStartIp")->isEnabled());
    // This gateway was locked a moment ago, because no device reports IPv6. Unticking DHCP opens
    // it all the same.
    QVERIFY(child(&panel, "m_lineEditGateway")->isEnabled());
    QString start, mask, gw;
    // -1 is neither a port nor the 0 that stands for an empty field, so an argument left untouched
    // would show.
    int port = -1, http = -1;
    child(&panel, "m_lineEditPort")->setText(QStringLiteral("8001"));
    panel.getBatchNetParam(start, mask, gw, port, http);
    QCOMPARE(port, 8001);
    QCOMPARE(http, 0);
    QVERIFY(start.isEmpty());
}

void TestDiscoveryPanels::networkDhcpUntickRestoresTheRecord()
{
    ModifyNetParamDialog panel;
    QUARN_DEVICE_INFO d = device("S1", "192.168.1.64");
    // With DHCP on in the record the box starts ticked and the address is locked, while the device
    // port can still be changed.
    d.dhcpEnabled = 1;
    panel.setDeviceList({d});
    auto *dhcp = child<QCheckBox>(&panel, "m_checkBoxDHCP");
    QVERIFY(dhcp->isChecked());
    QVERIFY(!child(&panel, "m_lineEditIpAddress")->isEnabled());
    QVERIFY(child(&panel, "m_lineEditPort")->isEnabled());
    child(&panel, "m_lineEditPort")->setText(QStringLiteral("9000"));
    // Unticking loads the whole record again and not just the addresses, so the typed 9000 gives
    // way to the 8000 of the device.
    dhcp->setChecked(false);
    QVERIFY(child(&panel, "m_lineEditIpAddress")->isEnabled());
    QCOMPARE(child(&panel, "m_lineEditPort")->text(), QStringLiteral("8000"));
    QCOMPARE(int(panel.getNetParam().dhcpEnabled), 0);
    // Without DHCP support the box is off and locked.
    d.supportFlags = 0x02;
    // The record still says that DHCP is on. With the flag 0x04 gone from supportFlags, the box is
    // off and locked regardless.
    panel.setDeviceList({d});
    QVERIFY(!dhcp->isChecked());
    QVERIFY(!dhcp->isEnabled());
}

void TestDiscoveryPanels::networkCloudCodePage()
{
    ModifyNetParamDialog panel;
    panel.show();
    panel.setDeviceList({device("S1", "192.168.1.64")});
    // The first argument says that the device supports the service, the second that it is not
    // switched on yet. Only this combination leads to the code page when the box is ticked.
    panel.setTessioState(true, false, 1);
    auto *box = child<QCheckBox>(&panel, "checkBoxTessio");
    auto *pages = child<QStackedWidget>(&panel, "stackedWidget");
    QVERIFY(box->isVisible());
    QVERIFY(!box->isChecked());
    // Ticking asks for a new code on page 1; cancel goes back and unticks.
    box->setChecked(true);
    QCOMPARE(pages->currentIndex(), 1);
    QSignalSpy cancelled(&panel, &ModifyNetParamDialog::signalCancelModifyNetParam);
    // On the code page cancel only takes back the tick. The panel's own cancel signal has to wait
    // until page 0 is showing.
    emit panel.signalCancelButtonClicked();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(!box->isChecked());
    QCOMPARE(cancelled.count(), 0);
    // The code is checked before page 0 comes back.
    box->setChecked(true);
    child(&panel, "m_lineEditVerCode")->setText(QStringLiteral("abcde"));
    child(&panel, "m_lineEditConfirmVerCode")->setText(QStringLiteral("abcdf"));
    emit panel.signalConfirmButtonClicked();
    // The codes differ and are also too short, so the comparison comes first. Once they agree, the
    // length is refused.
    QCOMPARE(tipText(), QStringLiteral("The password you typed do not match."));
    child(&panel, "m_lineEditConfirmVerCode")->setText(QStringLiteral("abcde"));
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(tipText(), QStringLiteral("Invalid verification code."));
    // Both refusals leave the code page open, so the user can correct the code there.
    QCOMPARE(pages->currentIndex(), 1);
    child(&panel, "m_lineEditVerCode")->setText(QStringLiteral("abcdef"));
    child(&panel, "m_lineEditConfirmVerCode")->setText(QStringLiteral("abcdef"));
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(panel.isTessioSupported() && panel.isTessioChecked());
    QCOMPARE(panel.getVerificationCode(), QStringLiteral("abcdef"));
    // Back on page 0 the same button now cancels the whole change, hence one signal here and none
    // before.
    emit panel.signalCancelButtonClicked();
    QCOMPARE(cancelled.count(), 1);

    // Already on: no code page; not supported: box hidden.
    panel.setTessioState(true, true, 1);
    QVERIFY(box->isChecked());
    // A service already switched on needs no new code, so the code field itself is hidden although
    // the box is ticked.
    QVERIFY(child(&panel, "m_lineEditVerCode")->isHidden());
    panel.setTessioState(false, false, 0);
    QVERIFY(box->isHidden());
    // Closing forgets the admin password.
    child(&panel, "m_lineEditAdminPassword")->setText(QStringLiteral("Admin1234"));
    panel.hide();
    // Hiding the panel is enough to empty the field, so a panel shown again does not start with
    // the old password.
    QVERIFY(panel.getAdminPassword().isEmpty());
    // No devices: the box is hidden and confirm does nothing.
    panel.setDeviceList({});
    QSignalSpy confirmed(&panel, &ModifyNetParamDialog::signalModifyNetParam);
    emit panel.signalConfirmButtonClicked();
    // Without a device there is nothing to address a request to, so confirm stays silent.
    QCOMPARE(confirmed.count(), 0);
}

// The rule is a static function, so the cases need no panel and no record. They cover the text
// form, four parts of 0 to 255, as well as the last part.
void TestDiscoveryPanels::gatewayRule_data()
{
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<bool>("valid");
    QTest::newRow("zero") << "0.0.0.0" << true;
    QTest::newRow("ordinary") << "192.168.1.1" << true;
    QTest::newRow("last part 0") << "192.168.1.0" << false;
    QTest::newRow("last part 255") << "192.168.1.255" << false;
    QTest::newRow("three parts") << "192.168.1" << false;
    // 256 is the first value that does not fit into a part.
    QTest::newRow("part above 255") << "192.168.256.1" << false;
    QTest::newRow("empty part") << "192..1.1" << false;
}

void TestDiscoveryPanels::gatewayRule()
{
    QFETCH(QString, gateway);
    QFETCH(bool, valid);
    QCOMPARE(ModifyNetParamDialog::isValidGateway(gateway), valid);
}

// The panels are widgets, so the tests need the QApplication that this macro creates before it
// runs them.
QTEST_MAIN(TestDiscoveryPanels)
#include "tst_discovery_panels.moc"
