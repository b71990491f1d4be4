/*
 * Drives the reset and restore password dialogs without a simulator or a started device library,
 * so it covers what the dialogs decide for themselves. The reset rows fill the fields by object
 * name, emit the confirm signal and expect one tip line to speak while no reset is reported. Other
 * tests cover a failed question fetch, the clearing of typed secrets on hiding, and which security
 * codes are refused before sending. The last one encodes requests as QR pictures and reads them
 * back through zbarimg. Each test builds its own objects, so none needs another to have run first.
 */
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "EnvironmentSkip.h"
#include "ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/ModalAnswer.h"
#include "kalui/MultiStateLineEdit.h"
#include "kalui/PathComboBox.h"
#include "kalui/QtQrEncode.h"

#include "QrCodeReader.h"
#include "QuarnErrors.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using CorvexPlugin::ResetPasswordDialog;
using CorvexPlugin::RestorePasswordDialog;
using CorvexPlugin::TipMessageItem;

// QTest stores the column in a QVariant, so addColumn and QFETCH need this type registered. The
// declaration has to stand at global scope; it serves the alias Inputs too, which names the same
// type.
Q_DECLARE_METATYPE(QList<QStringList>)

namespace {

// Field name and text; "@radio" picks the typed key.
using Inputs = QList<QStringList>;

} // namespace

class TestResetPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checksStopAtTheFirstFault_data();
    void checksStopAtTheFirstFault();
    void failedQuestionFetchStopsAtItsMessage();
    void closingClearsKeysAndCodes();
    void restoreRefusesWhatCannotBeSent();
    void qrImageDecodesToTheRequest_data();
    void qrImageDecodesToTheRequest();
};

void TestResetPanel::initTestCase()
{
    // Nobody is there to close a modal dialog, so each one gets 0 as its answer. The function
    // stays installed for the tests that follow.
    kalui::SetModalAnswerFunction([](QDialog *) { return 0; });
}

// Each row breaks one rule and satisfies those checked before it, so together the rows pin the
// order of the checks. The column names and types must match the QFETCH lines of the test, and the
// first column is the item data of the mode box, not an index.
void TestResetPanel::checksStopAtTheFirstFault_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("message");

    const QString twoKinds = QStringLiteral("Valid password range [8-16]. You can use a combination of numbers, "
                                            "lowercase, uppercase and special character for your password with at "
                                            "least two kinds of them contained.");
    QTest::newRow("key: typed key empty") << 0 << Inputs{{QStringLiteral("@manual")}} << "filePathErrorFrame"
                                          << "Please input the secret key.";
    QTest::newRow("key: file path empty") << 0 << Inputs{} << "filePathErrorFrame"
                                          << "The file path cannot be empty.";
    // 261 characters are already refused for their length, so whether such a file exists plays no
    // part.
    QTest::newRow("key: path 261") << 0 << Inputs{{QStringLiteral("m_lineEditFilePath"), QString(261, 'p')}}
                                   << "filePathErrorFrame"
                                   << "The file path is too long.";
    const QStringList key = {QStringLiteral("inputPathEdit"), QStringLiteral("0123456789abcdef")};
    QTest::newRow("key: password empty") << 0 << Inputs{{QStringLiteral("@manual")}, key} << "pwdErrorFrame"
                                         << "The password can not be empty.";
    // In this mode an empty confirmation counts as a mismatch; in the GUID mode the same omission
    // has the message for an empty password. Both wordings are pinned.
    QTest::newRow("key: confirmation empty")
        << 0 << Inputs{{QStringLiteral("@manual")}, key, {QStringLiteral("m_lineEditNewPassword"), "Abc12345"}}
        << "errorFrame"
        << "The password you typed do not match.";
    // Eight characters meet the length range but are lowercase only, one kind where two are asked
    // for. Both fields agree, so a mismatch cannot be what stops it.
    QTest::newRow("key: weak") << 0
                               << Inputs{{QStringLiteral("@manual")},
                                         key,
                                         {QStringLiteral("m_lineEditNewPassword"), "abcdefgh"},
                                         {QStringLiteral("m_lineEditConfirmPassword"), "abcdefgh"}}
                               << "pwdErrorFrame" << twoKinds;
    // Nine characters of three kinds pass the strength rule. What stops them is the user name
    // "admin" given to setDeviceInfo, found inside the password although the case differs.
    QTest::newRow("key: contains admin") << 0
                                         << Inputs{{QStringLiteral("@manual")},
                                                   key,
                                                   {QStringLiteral("m_lineEditNewPassword"), "xADMIN123"},
                                                   {QStringLiteral("m_lineEditConfirmPassword"), "xADMIN123"}}
                                         << "pwdErrorFrame"
                                         << "The password can not contain username.";
    QTest::newRow("guid: no file") << 1 << Inputs{} << "guidFilePathErrorFrame"
                                   << "Please import file.";
    // The path need not exist for the password rows: their faults are reported before the file is
    // opened. Only the row whose passwords pass gets as far as the failure to open it.
    const QStringList guidFile = {QStringLiteral("m_lineEditGuidFilePath"), QStringLiteral("/nonexistent/guid")};
    QTest::newRow("guid: password empty") << 1 << Inputs{guidFile} << "pwdErrorFrame_2"
                                          << "The password can not be empty.";
    QTest::newRow("guid: confirmation empty")
        << 1 << Inputs{guidFile, {QStringLiteral("m_lineEditNewPassword2"), "Abc12345"}} << "errorFrame_2"
        << "The password can not be empty.";
    // Both texts trim to "Abc12345", eight characters of three kinds, so every password check
    // passes and the missing file is the first fault left.
    QTest::newRow("guid: blanks only differ") // the checked text is the sent, trimmed one
        << 1
        << Inputs{guidFile,
                  {QStringLiteral("m_lineEditNewPassword2"), " Abc12345"},
                  {QStringLiteral("m_lineEditConfirmPassword2"), "Abc12345 "}}
        << "guidFilePathErrorFrame"
        << "Open file failed.";
    // " Abc1234" has eight characters with its blank and seven without, so it fails only if the
    // length is taken after trimming.
    QTest::newRow("guid: short once trimmed") << 1
                                              << Inputs{guidFile,
                                                        {QStringLiteral("m_lineEditNewPassword2"), " Abc1234"},
                                                        {QStringLiteral("m_lineEditConfirmPassword2"), " Abc1234"}}
                                              << "pwdErrorFrame_2" << twoKinds;
    QTest::newRow("guid: mismatch") << 1
                                    << Inputs{guidFile,
                                              {QStringLiteral("m_lineEditNewPassword2"), "Abc12345"},
                                              {QStringLiteral("m_lineEditConfirmPassword2"), "Abc12346"}}
                                    << "errorFrame_2"
                                    << "The password you typed do not match.";
    // The empty message tells the test to compare only the start of the tip. The text has nine
    // characters and enough kinds, so the accented letter alone causes the refusal.
    QTest::newRow("guid: character outside ASCII")
        << 1
        << Inputs{guidFile,
                  {QStringLiteral("m_lineEditNewPassword2"), QString::fromUtf8("Abc12345\xc3\xa9")},
                  {QStringLiteral("m_lineEditConfirmPassword2"), QString::fromUtf8("Abc12345\xc3\xa9")}}
        << "pwdErrorFrame_2" << QString();
}

void TestResetPanel::checksStopAtTheFirstFault()
{
    QFETCH(int, mode);
    QFETCH(Inputs, inputs);
    QFETCH(QString, tip);
    QFETCH(QString, message);
    ResetPasswordDialog panel;
    panel.setDeviceInfo("QR000001", false, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    // Clearing after setDeviceInfo gives each row empty fields, so a row lists only the inputs it
    // needs.
    panel.clearInput();
    auto *modes = panel.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    // Looking the mode up by its data keeps the rows valid if the order of the items changes.
    modes->setCurrentIndex(modes->findData(mode));
    for (const QStringList &input : inputs) {
        // "@manual" is an entry of one element and has to be handled before the branches that read
        // input.at(1). A path box is tried next, since its text is set with setEditText; what
        // remains must be the name of a line edit.
        if (input.first() == QLatin1String("@manual")) {
            panel.findChild<QRadioButton *>(QStringLiteral("m_radioBtnManualInput"))->setChecked(true);
        } else if (auto *box = panel.findChild<kalui::PathComboBox *>(input.first())) {
            box->setEditText(input.at(1));
        } else {
            panel.findChild<QLineEdit *>(input.first())->setText(input.at(1));
        }
    }
    QSignalSpy sent(&panel, &ResetPasswordDialog::signalResetPsw);
    // Emitting the signal stands in for a click. The results are read on the next lines without
    // waiting, so the handler must finish before emit returns.
    emit panel.signalConfirmButtonClicked();
    QCOMPARE(sent.count(), 0);
    auto *shown = panel.findChild<TipMessageItem *>(tip);
    QVERIFY(shown);
    // The panel itself is never shown, so isVisible() would be false for every tip. isHidden()
    // tells whether the tip's own flag was changed.
    QVERIFY(!shown->isHidden());
    if (message.isEmpty())
        QVERIFY(shown->text().startsWith(QLatin1String("8 to 16 digits.")));
    else
        QCOMPARE(shown->text(), message);
    // No other tip line speaks.
    for (TipMessageItem *other : panel.findChildren<TipMessageItem *>()) {
        // topAnswerErrorFrame is left out of this check; any other tip that is not hidden fails
        // the row under its object name.
        if (other != shown && other->objectName() != QLatin1String("topAnswerErrorFrame"))
            QVERIFY2(other->isHidden(), qPrintable(other->objectName()));
    }
}

void TestResetPanel::failedQuestionFetchStopsAtItsMessage()
{
    ResetPasswordDialog panel;
    panel.setDeviceInfo("QR000001", false, false, false, true, false, false, 0, 0, QString());
    auto *modes = panel.findChild<QComboBox *>(QStringLiteral("m_cmbSecurityMode"));
    modes->setCurrentIndex(modes->findData(2));
    // Status 0 is the starting point of the test: choosing the mode brought no questions.
    QCOMPARE(panel.questionStatus(), 0);
    emit panel.signalConfirmButtonClicked();
    auto *top = panel.findChild<TipMessageItem *>(QStringLiteral("topAnswerErrorFrame"));
    QCOMPARE(top->text(), QStringLiteral("Get questions failed."));
    // Confirming must end at the fetch message. Going on to the empty answers would bring up the
    // tip of the first one.
    QVERIFY(panel.findChild<TipMessageItem *>(QStringLiteral("answer1ErrorFrame"))->isHidden());
}

void TestResetPanel::closingClearsKeysAndCodes()
{
    ResetPasswordDialog reset;
    reset.show();
    auto *key = reset.findChild<QLineEdit *>(QStringLiteral("inputPathEdit"));
    auto *password = reset.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"));
    key->setText(QStringLiteral("0123456789abcdef"));
    password->setText(QStringLiteral("Abc12345"));
    // The dialog was shown first so that hide() is a real change of visibility, which is what
    // triggers the clearing.
    reset.hide();
    QVERIFY(key->text().isEmpty());
    QVERIFY(password->text().isEmpty());

    RestorePasswordDialog restore;
    restore.show();
    auto *code = restore.findChild<QLineEdit *>(QStringLiteral("m_lineEditSecurityCode"));
    code->setText(QStringLiteral("RESET-CODE"));
    restore.hide();
    QVERIFY(code->text().isEmpty());
}

void TestResetPanel::restoreRefusesWhatCannotBeSent()
{
    RestorePasswordDialog restore;
    restore.setDeviceSerial("QR000001");
    QSignalSpy success(&restore, &RestorePasswordDialog::signalRestorePasswordSuccess);
    QSignalSpy failure(&restore, &RestorePasswordDialog::signalRestorePasswordFailed);
    auto *code = restore.findChild<QLineEdit *>(QStringLiteral("m_lineEditSecurityCode"));
    auto *hint = restore.findChild<QLabel *>(QStringLiteral("m_labelHintSecurityCode"));
    emit restore.signalConfirmButtonClicked();
    QCOMPARE(hint->text(), QStringLiteral("Please input security code."));
    code->setText(QString::fromUtf8("CODE-\xe2\x82\xac")); // no Latin-1 form: would arrive as '?'
    emit restore.signalConfirmButtonClicked();
    QVERIFY(hint->text().contains(QLatin1String("cannot be sent")));
    // Both refusals so far happen inside the dialog and emit neither signal. The failure counted
    // below therefore belongs to the third confirm alone.
    QCOMPARE(success.count() + failure.count(), 0);
    code->setText(QStringLiteral("  ")); // blanks are a code, sent as typed; no device answers here
    emit restore.signalConfirmButtonClicked();
    QCOMPARE(failure.count(), 1);
    QCOMPARE(restore.lastError(), int(QUARN_ERROR_TIMEOUT));
    QVERIFY(!restore.failureText().isEmpty());
}

void TestResetPanel::qrImageDecodesToTheRequest_data()
{
    // 384 fills the request field to its last character and 383 stops one short of it, so a loss
    // at the full length shows up apart from a general limit on long texts.
    QTest::addColumn<int>("length");
    QTest::newRow("64") << 64;
    QTest::newRow("256") << 256;
    QTest::newRow("383") << 383;
    QTest::newRow("384, the whole request field") << 384;
}

void TestResetPanel::qrImageDecodesToTheRequest()
{
    QFETCH(int, length);
    if (QrCodeReader::program().isEmpty())
        CORVEX_SKIP_HERE("zbarimg (zbar-tools) is not installed");
    // The prefix has 16 characters, so a length of 64 leaves 48 for the loop. The digits run 3, a,
    // 1, 8 and so on; as 7 and 16 share no factor, all sixteen appear before the sequence repeats.
    QString request = QStringLiteral("QRNKEY-QR000001-");
    for (int i = 0; request.size() < length; ++i)
        request += QLatin1Char("0123456789abcdef"[(i * 7 + 3) % 16]);
    kalui::QtQrEncode encoder;
    encoder.setString(request);
    // The picture the panel shows, pixel for pixel: at least the form's 108, square, modules of whole pixels.
    const QImage image = encoder.QRCode(108);
    QVERIFY(image.width() >= 108);
    QCOMPARE(image.height(), image.width());
    // The reader returns an empty text on any failure, which can never equal the request, so an
    // unreadable picture fails here too.
    QCOMPARE(QrCodeReader::read(image), request);
}

CORVEX_TEST_MAIN(TestResetPanel)
#include "tst_reset_panel.moc"
