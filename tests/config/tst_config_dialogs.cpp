/*
 * Drives the configuration dialogs through their confirm slots and checks which input is accepted,
 * what a refusal shows and what the getters return afterwards. A test fills a dialog, usually from
 * a data row, attaches a QSignalSpy and calls the slot: one signal means accepted, none means
 * refused. The spy must exist before that call, because it counts only later emissions. The
 * file-based tests share one temporary folder, so a file written by one row is still there for the
 * next.
 */
#include "ConfigTestSupport.h"

#include "ui/BaseWidget/APPissued/APPDownload.h"
#include "ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.h"
#include "ui/BaseWidget/CGIDialog/CGIDialog.h"
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.h"

#include "kalui/CheckBox.h"
#include "kalui/MultiStateLineEdit.h"
#include "kalui/RadioButton.h"

#include "Workbook.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
template <typename T>
T *child(const QWidget *form, const char *name)
{
    // The result is null when the name or type does not match, and callers use it unchecked, so a
    // renamed form object crashes the test instead of failing it.
    return form->findChild<T *>(QLatin1String(name));
}
} // namespace

class TestConfigDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cgiChoice_data();
    void cgiChoice();
    void onvifChecks_data();
    void onvifChecks();
    void ordalChecks_data();
    void ordalChecks();
    void binFilePath_data();
    void binFilePath();
    void plateListExport();
    void appFile_data();
    void appFile();

private:
    // Lives as long as the test object; the folder and its files are removed when that is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestConfigDialogs::cgiChoice_data()
{
    // Handed to setProtocalCheck. The rows expect 2 to switch the box on, 0 to switch it off and 1
    // to leave it undecided, which cannot be confirmed until the box is clicked; 3 is expected to
    // end like 0.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QString>("actions"); // b: click the box, d: digest/baisc
    QTest::addColumn<QString>("result");  // "enable authType" or "refused"
    QTest::newRow("all on") << 2 << QString() << QStringLiteral("1 0");
    QTest::newRow("all off") << 0 << QString() << QStringLiteral("0 2");
    QTest::newRow("mixed, no choice yet") << 1 << QString() << QStringLiteral("refused");
    QTest::newRow("mixed, then box") << 1 << QStringLiteral("b") << QStringLiteral("1 0");
    QTest::newRow("on, basic, off") << 2 << QStringLiteral("db") << QStringLiteral("0 2");
    // Traced: "d" picks the combined button, the first "b" switches the box off (0 2), the second
    // switches it on again. The expected 1 0 shows that the earlier combined choice is not brought
    // back.
    QTest::newRow("on, basic, off, on") << 2 << QStringLiteral("dbb") << QStringLiteral("1 0");
    QTest::newRow("unknown preset") << 3 << QString() << QStringLiteral("0 2");
}

void TestConfigDialogs::cgiChoice()
{
    QFETCH(int, preset);
    QFETCH(QString, actions);
    QFETCH(QString, result);
    CGIDialog dialog;
    dialog.show();
    dialog.setProtocalCheck(preset);
    for (const QChar action : actions) {
        if (action == QLatin1Char('b'))
            QTest::mouseClick(child<kalui::CheckBox>(&dialog, "cgiCheckBox"), Qt::LeftButton);
        else
            child<kalui::RadioButton>(&dialog, "digesrAndBaiscRadioButton")->click();
    }
    // Attached after the clicks, so the count covers the confirm call alone.
    QSignalSpy confirmed(&dialog, &CGIDialog::signalsConfirmCgiConfig);
    dialog.onConfirmBtnClicked();
    if (result == QLatin1String("refused")) {
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(shownErrors(&dialog), QStringList{QStringLiteral("Please select cgi type.")});
        return;
    }
    // The values are read back after confirmation, as a receiver of the signal would do.
    QCOMPARE(confirmed.count(), 1);
    CgiSettingInfo info;
    dialog.getCgiConfig(info);
    QCOMPARE(QStringLiteral("%1 %2").arg(int(info.enable)).arg(info.authType), result);
}

void TestConfigDialogs::onvifChecks_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("outcome"); // the message, "silent" for a refused character, or "user|password"
    QTest::newRow("blank name") << QStringLiteral("   ") << QStringLiteral("Abcdef12") << QStringLiteral("Abcdef12")
                                << QStringLiteral("The userName can not be empty.");
    // Expected to be refused without any message; the test then looks at the state of the name
    // field instead.
    QTest::newRow("quote in name") << QStringLiteral("a\"b") << QStringLiteral("Abcdef12") << QStringLiteral("Abcdef12")
                                   << QStringLiteral("silent");
    QTest::newRow("ideograph") << QString::fromUtf8("用户") << QStringLiteral("Abcdef12") << QStringLiteral("Abcdef12")
                               << QStringLiteral("silent");
    QTest::newRow("full-width comma") << QString::fromUtf8("a，b") << QStringLiteral("Abcdef12")
                                      << QStringLiteral("Abcdef12") << QStringLiteral("silent");
    // Together with the row above, this shows that the name rule is not plain ASCII: a full-width
    // comma is refused, yet a single long dash is accepted.
    QTest::newRow("one dash passes") << QString::fromUtf8("a—b") << QStringLiteral("Abcdef12")
                                     << QStringLiteral("Abcdef12") << QString::fromUtf8("a—b|Abcdef12");
    QTest::newRow("empty password") << QStringLiteral("op") << QStringLiteral("  ") << QStringLiteral("  ")
                                    << QStringLiteral("The password can not be empty.");
    // "abc" is too short as well, so this row fixes the order of the checks: the comparison comes
    // before the strength rule.
    QTest::newRow("mismatch before strength") << QStringLiteral("op") << QStringLiteral("abc") << QStringLiteral("abd")
                                              << QStringLiteral("The password you typed do not match.");
    QTest::newRow("eight digits") << QStringLiteral("op") << QStringLiteral("12345678") << QStringLiteral("12345678")
                                  << QStringLiteral("Valid password range [8-16].");
    // Eight characters as typed, seven digits once trimmed. The blank must neither make up the
    // length nor count as a second kind of character.
    QTest::newRow("blank makes it weak") << QStringLiteral("op") << QStringLiteral("1234567 ")
                                         << QStringLiteral("1234567 ")
                                         << QStringLiteral("Valid password range [8-16].");
    // Only the password has blanks around it, not the confirmation, so the two can match only if
    // they are compared trimmed.
    QTest::newRow("trimmed as sent") << QStringLiteral(" op ") << QStringLiteral(" Abcdef12 ")
                                     << QStringLiteral("Abcdef12") << QStringLiteral("op|Abcdef12");
}

void TestConfigDialogs::onvifChecks()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, outcome);
    OnvifSettingDialog dialog;
    child<kalui::CheckBox>(&dialog, "addUserCheckBox")->setChecked(true);
    // Restored text bypasses the field's validator, as a saved wizard setting does.
    OnvifSettingInfo restored;
    restored.userType = 1;
    restored.userName = user;
    restored.password = password;
    dialog.setOnvifConfig(restored);
    // The restored settings above carry no confirmation, so it is filled in separately.
    child<kalui::MultiStateLineEdit>(&dialog, "confirmPasswordLineEdit")->setText(confirmation);
    QSignalSpy confirmed(&dialog, &OnvifSettingDialog::signalOnvifConfig);
    dialog.onConfirmBtnClicked();
    // The bar marks an accepted row; none of the expected messages contains one.
    if (outcome.contains(QLatin1Char('|'))) {
        QCOMPARE(confirmed.count(), 1);
        OnvifSettingInfo info;
        dialog.getOnvifConfig(info);
        QCOMPARE(info.userName + QLatin1Char('|') + info.password, outcome);
        QCOMPARE(info.userType, 1);
        // The test never sets this value, so 3 has to come from a default.
        QCOMPARE(info.second, 3);
        // Once the passwords are cleared, the same getter must return an empty one, even though
        // info still holds the old password from the first call.
        dialog.clearPasswords();
        dialog.getOnvifConfig(info);
        QVERIFY(info.password.isEmpty());
        return;
    }
    QCOMPARE(confirmed.count(), 0);
    const QStringList errors = shownErrors(&dialog);
    if (outcome == QLatin1String("silent")) {
        QVERIFY(errors.isEmpty());
        // With no message shown, the state of the name field is the only visible trace of the
        // refusal.
        QCOMPARE(child<kalui::MultiStateLineEdit>(&dialog, "userNameLineEdit")->lineEditState(), 1);
    } else {
        QCOMPARE(errors.size(), 1);
        // Only the beginning is compared, so a message may go on after the expected sentence.
        QVERIFY2(errors.first().startsWith(outcome), qPrintable(errors.first()));
    }
}

void TestConfigDialogs::ordalChecks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("body"); // typed XML, or the file content in mode 1 ("<folder>" for a folder)
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("outcome"); // the message, or "ok"
    const QString xml = QStringLiteral("<Time><mode>NTP</mode></Time>");
    // Both fields are blank here, and the message about the XML is the one that must appear.
    QTest::newRow("blank xml first") << 0 << QStringLiteral(" \n\t") << QString()
                                     << QStringLiteral("The xml data can not be empty.");
    QTest::newRow("blank url") << 0 << xml << QStringLiteral("   ") << QStringLiteral("The url data can not be empty.");
    // The path matches the accepted rows; what is missing is the method in front of it.
    QTest::newRow("bare path") << 0 << xml << QStringLiteral("/ORDAL/System/time") << QStringLiteral("The url must be");
    QTest::newRow("other resource") << 0 << xml << QStringLiteral("PUT /other/x") << QStringLiteral("The url must be");
    // In an HTTP request a line break ends the request line, so "Host: x" would become a header of
    // its own.
    QTest::newRow("line break") << 0 << xml << QStringLiteral("PUT /ORDAL/a\r\nHost: x")
                                << QStringLiteral("The url must be");
    // The blanks around the line must be gone when it is read back, since the test compares it
    // with the bare "PUT /ORDAL/System/time".
    QTest::newRow("typed request") << 0 << xml << QStringLiteral(" PUT /ORDAL/System/time ") << QStringLiteral("ok");
    QTest::newRow("file request") << 1 << xml << QStringLiteral("PUT /ORDAL/System/time") << QStringLiteral("ok");
    // The tags are closed in the wrong order, so the file can be read but is not well-formed.
    QTest::newRow("file not xml") << 1 << QStringLiteral("<a><b></a>") << QStringLiteral("PUT /ORDAL/x")
                                  << QStringLiteral("The file is not correct.");
    // Read, but holding a character no document may be written with: it would go out as an empty body.
    QTest::newRow("file with a control character")
        << 1 << QStringLiteral("<Time><mode>N\u0001TP</mode></Time>") << QStringLiteral("PUT /ORDAL/x")
        << QStringLiteral("The file is not correct.");
    QTest::newRow("folder") << 1 << QStringLiteral("<folder>") << QStringLiteral("PUT /ORDAL/x")
                            << QStringLiteral("The file path is incorrect.");
}

void TestConfigDialogs::ordalChecks()
{
    QFETCH(int, mode);
    QFETCH(QString, body);
    QFETCH(QString, url);
    QFETCH(QString, outcome);
    OrdalDialog dialog;
    // In mode 1 the typed text is left empty, so XML that comes back at the end can only stem from
    // the file.
    dialog.setOrdalConfig(mode == 0 ? body : QString(), url, mode);
    if (mode == 1) {
        // The folder itself serves as the path unless the row supplies file content.
        QString path = m_dir.path();
        if (body != QLatin1String("<folder>")) {
            path = m_dir.filePath(QStringLiteral("request.xml"));
            QVERIFY(writeBytes(path, body.toUtf8()));
        }
        setPath(&dialog, path, "exportXmlPathComboBox");
    }
    QSignalSpy confirmed(&dialog, &OrdalDialog::signalOrdalConfig);
    dialog.onOkButtonClicked();
    if (outcome != QLatin1String("ok")) {
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(shownErrors(&dialog).size(), 1);
        QVERIFY2(shownErrors(&dialog).first().startsWith(outcome), qPrintable(shownErrors(&dialog).first()));
        return;
    }
    QCOMPARE(confirmed.count(), 1);
    QString xml, line;
    int gotMode = -1;
    dialog.getOrdalConfig(xml, line, gotMode);
    QCOMPARE(gotMode, mode);
    // Both accepted rows use this request, so one constant serves for typed and file input.
    QCOMPARE(line, QStringLiteral("PUT /ORDAL/System/time"));
    QVERIFY(xml.contains(QStringLiteral("<mode>NTP</mode>")));
}

void TestConfigDialogs::binFilePath_data()
{
    // Length of the whole path, not of the file name; 0 stands for the folder itself.
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    // 256 is the longest path accepted, and the next row is one character over.
    QTest::newRow("256") << 256 << true;
    QTest::newRow("257") << 257 << false;
    QTest::newRow("folder") << 0 << false;
}

void TestConfigDialogs::binFilePath()
{
    QFETCH(int, length);
    QFETCH(bool, accepted);
    QString path = m_dir.path();
    if (length > 0) {
        QString folder = m_dir.path();
        // Most of the length goes into nested folders, because many file systems limit a single
        // name to 255 characters.
        while (folder.size() < 180)
            folder += QStringLiteral("/dddddddddddddddddddd");
        QVERIFY(QDir().mkpath(folder));
        // The 5 covers the slash and ".bin". With a folder of 190 characters and a length of 256,
        // 61 letters are added: 190 + 1 + 61 + 4 = 256.
        path = folder + QLatin1Char('/') + QString(length - folder.size() - 5, QLatin1Char('c'))
            + QStringLiteral(".bin");
        // The file really exists in both length rows, so 257 is refused for its length and not
        // because nothing is there.
        QVERIFY(writeBytes(path, "config"));
    }
    BinFileConfigDialog dialog;
    setPath(&dialog, path);
    child<kalui::MultiStateLineEdit>(&dialog, "secrectkeyEdit")->setText(QStringLiteral("  key  "));
    QSignalSpy confirmed(&dialog, &BinFileConfigDialog::signalBinFileConfig);
    dialog.onOkButtonClicked();
    QCOMPARE(confirmed.count(), accepted ? 1 : 0);
    // A refused path must not be handed out by the getter.
    QCOMPARE(dialog.getFilePath(), accepted ? path : QString());
    // The key comes back trimmed whether or not the path was accepted.
    QCOMPARE(dialog.getSecretKey(), QStringLiteral("key"));
    dialog.clearSecretKey();
    QVERIFY(dialog.getSecretKey().isEmpty());
    if (!accepted) {
        QVERIFY(!shownErrors(&dialog).isEmpty());
        // Reopening must remove the errors of the previous attempt.
        dialog.resetAndShow();
        QVERIFY(shownErrors(&dialog).isEmpty());
    }
}

void TestConfigDialogs::plateListExport()
{
    // Given without a suffix; the export is expected to add ".xlsx" itself.
    const QString target = m_dir.filePath(QStringLiteral("plates"));
    // Must stay alive during the export, since its destructor removes the save name again.
    ModalScript script(1, target);
    TrafiicPlateListCfgDialog dialog;
    dialog.onExpertTemplate();
    Spreadsheet::Workbook workbook;
    // Loading the file again proves that a real workbook was written, not just a file with the
    // right name.
    QVERIFY(workbook.load(target + QStringLiteral(".xlsx")));
    QCOMPARE(workbook.sheet(1)->cell(1, 2).toString(), QStringLiteral("Plate Number"));
    // The chosen workbook itself is only path-checked, and a folder is not one.
    setPath(&dialog, m_dir.path());
    QSignalSpy confirmed(&dialog, &TrafiicPlateListCfgDialog::signalConfirmTrafficPlateListConfig);
    dialog.onOkButtonClicked();
    QCOMPARE(confirmed.count(), 0);
    // The exported template now serves as the chosen file. The same spy is kept, so its count
    // moves from 0 to 1.
    setPath(&dialog, target + QStringLiteral(".xlsx"));
    dialog.onOkButtonClicked();
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(dialog.getFilePath(), target + QStringLiteral(".xlsx"));
}

void TestConfigDialogs::appFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("size"); // grown to this size when larger than the content
    QTest::addColumn<QString>("message");
    QTest::newRow("third line") << QByteArray("a\nb\nc\n") << qint64(0) << QString();
    // Both lines are complete, but nothing follows the last break. Together with the empty third
    // line below, this means the third line must exist and hold text.
    QTest::newRow("two lines") << QByteArray("a\r\nb\r\n") << qint64(0) << QStringLiteral("The file is not correct.");
    QTest::newRow("empty third") << QByteArray("a\nb\n\nd\n") << qint64(0)
                                 << QStringLiteral("The file is not correct.");
    // 100 * 1024 * 1024 = 104857600 bytes. The limit is inclusive: this size passes and one byte
    // more fails.
    QTest::newRow("exactly 100 MiB") << QByteArray("a\nb\nc\n") << qint64(104857600) << QString();
    QTest::newRow("one byte more") << QByteArray("a\nb\nc\n") << qint64(104857601)
                                   << QStringLiteral("ImportFileTooLarge");
}

void TestConfigDialogs::appFile()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("app.bin"));
    // Opening for writing truncates, so a file grown by an earlier row does not keep its size.
    QVERIFY(writeBytes(path, content));
    // Growing keeps the first bytes and appends zeros, so the three lines stay in place and only
    // the size can cause a refusal.
    if (size > 0)
        QVERIFY(QFile::resize(path, size));
    APPDownloadDialog dialog;
    setPath(&dialog, path);
    QSignalSpy confirmed(&dialog, &APPDownloadDialog::signalAppuploadConfig);
    dialog.onOkButtonClicked();
    // Compared as a whole list: an accepted file must show no error, a refused one exactly this
    // message.
    QCOMPARE(shownErrors(&dialog), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(confirmed.count(), message.isEmpty() ? 1 : 0);
    // The first argument of the signal carries the chosen path and must agree with the getter.
    if (message.isEmpty())
        QCOMPARE(confirmed.first().first().toString(), dialog.getFilePath());
}

QTEST_MAIN(TestConfigDialogs)
#include "tst_config_dialogs.moc"
