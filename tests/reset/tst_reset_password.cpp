/*
 * Resets the password of one simulated camera through the device library and through the reset
 * panel, and proves each result by logging in. The camera is set up once and shared, so its
 * password passes from test to test: the three library modes take it from First to Fourth, the
 * panel makes it Fifth, and the restore at the end replaces that. The tests must therefore run in
 * the order declared. Those in between inject faults into the simulator to check the QR code, the
 * tip line and the export, and lift each fault before their checks can return early.
 */
#include "DialogTestSupport.h"
#include "EnvironmentSkip.h"
#include "LoopbackGuard.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ResetFleet.h"
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/ResetKey.h"

#include "Ovrin.h"
#include "Quarn.h"
#include "QuarnErrors.h"
#include "QuarnRecords.h"

#include "ui/Tips/TipMessageItem.h"

#include "kalui/ModalAnswer.h"

#include "QrCodeReader.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

const char *const kAddress = "127.0.91.1";
const char *const kSerial = "QR910001";
const char *const kFirst = "First12345";

// Builds a zeroed reset block for one mode; the caller adds the proof that mode needs (key, GUID
// or answers). The size field has to hold the size of the structure. strncpy zero-fills behind the
// password but writes no terminator when the text fills the field, so passwords here must stay
// shorter than it.
std::unique_ptr<QuarnResetParam> resetBlock(uint8_t mode, const char *password)
{
    auto block = std::make_unique<QuarnResetParam>();
    std::memset(block.get(), 0, sizeof(*block));
    block->size = sizeof(*block);
    block->resetMode = mode;
    std::strncpy(block->newPassword, password, sizeof(block->newPassword));
    return block;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and the password left by one is the
// starting point of the next. A test that is moved, or run alone, finds a different password on
// the camera.
class TestResetPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void eachModeProvesItselfAndChangesTheLogin();
    void panelResetsByTypedKeyFromItsQrRequest();
    void panelShowsLongRequestsLegibly_data();
    void panelShowsLongRequestsLegibly();
    void failureTipGivesWayToALaterRequest_data();
    void failureTipGivesWayToALaterRequest();
    void tipStaysWithItsDevice_data();
    void tipStaysWithItsDevice();
    void exportIntoUnwritableFolderFails();
    void restoreLocksOutAfterWrongCodes();

private:
    bool logsIn(const char *password);
    // The device refuses every discovery request, or answers again.
    bool refuseRequests(bool refuse);
    // Clicks the panel's export; the folder dialog picks this folder.
    void exportInto(CorvexPlugin::ResetPasswordDialog &panel, const QString &folder);
    bool reset(QuarnResetParam *block);
    devsim::Simulator m_simulator;
};

void TestResetPassword::initTestCase()
{
    // The camera starts activated with kFirst as its administrator password. The key secret set
    // below is the one the tests compute valid keys with; three attempts and a lock of two seconds
    // are the figures the last test counts and waits by.
    devsim::FleetEntry entry = SimulatorFixture::entry(kAddress, "camera", {{"admin", kFirst}});
    entry.serial = kSerial;
    entry.mac = "02:00:00:91:00:01";
    entry.activated = true;
    Json::Value discovery;
    discovery["resetKeySecret"] = "test-secret";
    discovery["securityCodeAttempts"] = 3;
    discovery["securityCodeLockSeconds"] = 2;
    entry.areaMembers["discovery"] = discovery;
    // The checks inside start() return only from start(), so this call stays last: anything after
    // it would run even when the set-up had failed.
    ResetFleet::start(m_simulator, entry, kSerial, this);
}

void TestResetPassword::cleanupTestCase()
{
    // The libraries are shut down before the simulator they talk to.
    ResetFleet::stop(m_simulator);
}

bool TestResetPassword::logsIn(const char *password)
{
    return ResetFleet::logsIn(m_simulator, kAddress, password);
}

// Sends the block to the camera and returns true only for the library's result 1. After false,
// QUARN_GetLastError() still holds the reason, as no other call comes between.
bool TestResetPassword::reset(QuarnResetParam *block)
{
    char result[256] = {};
    return QUARN_ResetPasswd_V40(kSerial, block, result) == 1;
}

// Goes through typed key, GUID and security answers in turn. Each mode is first tried with a proof
// that is slightly wrong and then with the right one. After a success the new password must log in
// and the previous one must not.
void TestResetPassword::eachModeProvesItselfAndChangesTheLogin()
{
    QVERIFY(logsIn(kFirst));

    // Typed key: the key of another secret is refused, the simulator's own secret's key works once.
    QuarnKeyRequest request{};
    QCOMPARE(QUARN_GetDeviceConfig(kSerial, QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &request, sizeof(request)), 1);
    // A request may fill the whole data field and then has no terminator, so the length is bounded
    // by the field.
    const std::string text(request.data, strnlen(request.data, sizeof(request.data)));
    auto block = resetBlock(QUARN_RESET_TYPED_KEY, "Second12345");
    // The wrong key is computed from the very same request text, so only the secret differs.
    const std::string wrongKey = devsim::resetKeyFor(devsim::defaultResetSecret(), text);
    std::memcpy(block->key, wrongKey.data(), wrongKey.size());
    QVERIFY(!reset(block.get()));
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QVERIFY(logsIn(kFirst));
    // No new request is fetched: the refusal left the first one valid, and its text still gives a
    // working key. This key is copied over the wrong one from the start of the field, so it must
    // not be shorter, or the old tail would remain.
    const std::string key = devsim::resetKeyFor("test-secret", text);
    std::memcpy(block->key, key.data(), key.size());
    QVERIFY(reset(block.get()));
    QVERIFY(logsIn("Second12345"));
    QVERIFY(!logsIn(kFirst));

    // GUID: what the export gave, after the reset the export needs the new password.
    QuarnGuidExportParam input{};
    // The export is authorised by the password now in force, the one the typed key has just set.
    std::strcpy(input.password, "Second12345");
    QuarnGuidExportReply guid{};
    guid.size = sizeof(guid);
    QCOMPARE(QUARN_GetDeviceConfig(kSerial, QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &guid, sizeof(guid)), 1);
    block = resetBlock(QUARN_RESET_GUID, "Third12345");
    std::memcpy(block->guidData, guid.data, 128);
    // Flipping the lowest bit of one byte makes the GUID wrong, and the same XOR puts it back:
    // 0x41 becomes 0x40, then 0x41 again. The second reset also shows that a refused GUID is not
    // used up.
    block->guidData[5] ^= 1;
    QVERIFY(!reset(block.get()));
    block->guidData[5] ^= 1;
    QVERIFY(reset(block.get()));
    QVERIFY(logsIn("Third12345"));
    QVERIFY(!logsIn("Second12345"));

    // Answers: all three stored answers, a single wrong one refuses.
    QuarnSecurityQuestionParam questions{};
    questions.size = sizeof(questions);
    // The ids are neither consecutive nor equal to the loop index. When the questions are stored,
    // entry i carries its id; in the reset block the place itself depends on the id, through
    // quarnResetQuestionOffset.
    const int ids[3] = {2, 9, 15};
    for (int i = 0; i < 3; ++i) {
        questions.entries[i].questionId = ids[i];
        std::snprintf(questions.entries[i].answer, 256, "answer %d", i);
        questions.entries[i].isSet = 1;
    }
    // Storing the questions needs the current password, here the one the GUID reset set.
    std::strcpy(questions.password, "Third12345");
    char out[256] = {};
    QCOMPARE(QUARN_SetDeviceConfig(kSerial, QUARN_COMMAND_SECURITY_QUESTIONS, &questions, sizeof(questions), out,
                                   sizeof(out)),
             1);
    block = resetBlock(QUARN_RESET_QUESTIONS, "Fourth12345");
    for (int i = 0; i < 3; ++i) {
        QuarnSecurityQuestionEntry entry{};
        entry.questionId = ids[i];
        // The second answer, for question 9, becomes "Answer 1" where "answer 1" was stored. One
        // capital letter is the whole difference, so answers are compared with regard to case.
        std::snprintf(entry.answer, 256, i == 1 ? "Answer %d" : "answer %d", i);
        entry.isSet = 1;
        std::memcpy(reinterpret_cast<char *>(block.get()) + quarnResetQuestionOffset(ids[i]), &entry, sizeof(entry));
    }
    QVERIFY(!reset(block.get()));
    QVERIFY(logsIn("Third12345"));
    // The answer starts 4 bytes into the entry, behind the question id. Writing 'a' there turns
    // "Answer 1" into "answer 1" and leaves the other two answers as they were.
    reinterpret_cast<char *>(block.get())[quarnResetQuestionOffset(9) + 4] = 'a';
    QVERIFY(reset(block.get()));
    QVERIFY(logsIn("Fourth12345"));
    QVERIFY(!logsIn("Third12345"));
}

void TestResetPassword::panelResetsByTypedKeyFromItsQrRequest()
{
    kalui::SetModalAnswerFunction([](QDialog *) { return 0; });
    CorvexPlugin::ResetPasswordDialog panel;
    panel.setDeviceInfo(kSerial, true, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    panel.clearInput();
    // setDeviceInfo with its second argument true has already fetched a key request; this is the
    // text behind the QR code. The key typed below must be computed from it, as another request
    // would give another key.
    const QString request = panel.keyRequestText();
    QVERIFY(request.startsWith(QLatin1String("QRNKEY-")));
    panel.findChild<QRadioButton *>(QStringLiteral("m_radioBtnManualInput"))->setChecked(true);
    panel.findChild<QLineEdit *>(QStringLiteral("inputPathEdit"))
        ->setText(QString::fromStdString(devsim::resetKeyFor("test-secret", request.toStdString())));
    panel.findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(QStringLiteral("Fifth12345"));
    panel.findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(QStringLiteral("Fifth12345"));
    QSignalSpy over(&panel, &CorvexPlugin::ResetPasswordDialog::signalResetPsw);
    emit panel.signalConfirmButtonClicked();
    // The signal reports a finished reset, once per confirm; whether it worked is read from
    // lastResetSucceeded().
    QCOMPARE(over.count(), 1);
    QVERIFY2(panel.lastResetSucceeded(), qPrintable(panel.lastResultText()));
    QVERIFY(logsIn("Fifth12345"));
    QVERIFY(!logsIn("Fourth12345"));

    // The same key again: the device refuses, and the panel names the reason under its message.
    emit panel.signalConfirmButtonClicked();
    // Nothing is typed again, so the fields must still hold the used key and the password. Had
    // they been emptied, the panel's own checks would stop the confirm and the error would not be
    // the device's. The password stays Fifth12345, which the restore test relies on.
    QVERIFY(!panel.lastResetSucceeded());
    QCOMPARE(panel.lastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QCOMPARE(panel.lastResultText(), QStringLiteral("Reset password failed.\nDevice deny."));
}

void TestResetPassword::panelShowsLongRequestsLegibly_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("64") << 64;
    QTest::newRow("256") << 256;
    QTest::newRow("384, the whole request field") << 384;
}

void TestResetPassword::panelShowsLongRequestsLegibly()
{
    QFETCH(int, length);
    if (QrCodeReader::program().isEmpty())
        CORVEX_SKIP_HERE("zbarimg (zbar-tools) is not installed");
    std::string error;
    const std::string fault = "{\"discovery\": {\"keyRequestLength\": " + std::to_string(length) + "}}";
    // For the row 64 the fault is {"discovery": {"keyRequestLength": 64}}; it makes the camera
    // answer with a request of exactly that length.
    QVERIFY2(SimulatorFixture::setFaults(m_simulator, kAddress, fault.c_str(), error), error.c_str());
    kalui::SetModalAnswerFunction([](QDialog *) { return 0; });
    CorvexPlugin::ResetPasswordDialog panel;
    panel.setDeviceInfo(kSerial, true, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    // The fault is lifted as soon as the panel has its request, before any check can return and
    // leave it on for later tests. Whether that worked is checked at the end.
    const bool cleared = SimulatorFixture::setFaults(m_simulator, kAddress, "{\"discovery\": {}}", error);
    QCOMPARE(panel.keyRequestText().size(), length);
    auto *label = panel.findChild<QLabel *>(QStringLiteral("m_labelQcCode"));
    QVERIFY(label);
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    // expandedTo takes the larger value in each direction: a picture of 120 pixels needs a label
    // of 120, one of 90 still gets 108. A smaller label would cut the code off and make it
    // unreadable.
    QVERIFY(!shown.isNull());
    // The label holds the whole picture, never less than the form's 108 pixels.
    QCOMPARE(label->size(), shown.size().expandedTo(QSize(108, 108)));
    QCOMPARE(QrCodeReader::read(shown.toImage()), panel.keyRequestText());
    QVERIFY2(cleared, error.c_str());
}

// Switches the camera's refusal of discovery requests on or off by replacing its faults; an empty
// discovery object lifts it. Returns false, with a warning, when the simulator did not take the
// setting, so callers keep the result and check it once their own state is in order.
bool TestResetPassword::refuseRequests(bool refuse)
{
    std::string error;
    const bool set = SimulatorFixture::setFaults(
        m_simulator, kAddress, refuse ? R"({"discovery": {"deny": true}})" : R"({"discovery": {}})", error);
    if (!set)
        qWarning("%s", error.c_str());
    return set;
}

void TestResetPassword::exportInto(CorvexPlugin::ResetPasswordDialog &panel, const QString &folder)
{
    // The answer has to be arranged before the click, because the click opens the folder dialog
    // and goes on only when that has been answered.
    answerNextFolderDialog(this, folder);
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("m_btnExport")), Qt::LeftButton);
}

void TestResetPassword::failureTipGivesWayToALaterRequest_data()
{
    // The fourth combination, no key mode and no export, is left out: it would send no request, so
    // there would be no reason to show or to take away.
    QTest::addColumn<bool>("keyMode");
    QTest::addColumn<bool>("byExport");
    QTest::newRow("code shown again at the next opening") << true << false;
    QTest::newRow("code from an export") << true << true;
    QTest::newRow("export of a short request, no code") << false << true;
}

// A key request the device refuses leaves the reason on the tip line (and no code); the next request that succeeds
// takes the reason away, whether it shows a code or is only written to a file (the line then names the file).
void TestResetPassword::failureTipGivesWayToALaterRequest()
{
    QFETCH(bool, keyMode);
    QFETCH(bool, byExport);
    ModalRecorder modal(0);
    CorvexPlugin::ResetPasswordDialog panel;
    panel.show();
    auto *code = panel.findChild<QLabel *>(QStringLiteral("m_labelQcCode"));
    auto *tip = panel.findChild<CorvexPlugin::TipMessageItem *>(QStringLiteral("keyRequestErrorFrame"));
    QVERIFY(code && tip);
    QTemporaryDir folder;
    QVERIFY(refuseRequests(true));
    panel.setDeviceInfo(kSerial, keyMode, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    // In key mode setDeviceInfo has already sent the refused request. Without key mode only an
    // export sends one.
    if (!keyMode)
        exportInto(panel, folder.path());
    // The camera answers again before the first check, so a failing check cannot leave it refusing
    // for the tests that follow.
    const bool refused = refuseRequests(false);
    QVERIFY(tip->isVisible());
    QVERIFY(tip->text().startsWith(keyMode ? QLatin1String("The key request could not be fetched.")
                                           : QLatin1String("Export failed: the key request could not be fetched.")));
    QVERIFY(code->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(refused);

    if (byExport)
        exportInto(panel, folder.path());
    else
        panel.setDeviceInfo(kSerial, keyMode, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    // In the row without key mode two exports went into this folder, the first of them refused.
    // Exactly one file proves that the refused one wrote nothing.
    QCOMPARE(written.size(), byExport ? 1 : 0);
    // Only key mode shows a code. Without it the export writes the request to the file and the
    // label stays empty.
    QCOMPARE(code->pixmap(Qt::ReturnByValue).isNull(), !keyMode);
    if (byExport) {
        // The line that held the error now holds the file name, and isNotice() tells this news
        // from a failure.
        QVERIFY(tip->isVisible() && tip->isNotice());
        QCOMPARE(tip->text(), QStringLiteral("Key request exported as %1.").arg(written.first()));
    } else {
        QVERIFY2(!tip->isVisible(), qPrintable(tip->text()));
    }
    QVERIFY(modal.shown.isEmpty());
}

void TestResetPassword::tipStaysWithItsDevice_data()
{
    QTest::addColumn<bool>("keyMode");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("byExport");
    QTest::newRow("request refused, key mode") << true << true << false;
    QTest::newRow("request exported, key mode") << true << false << true;
    QTest::newRow("export refused, no key mode") << false << true << true;
}

// What the tip line says of one device, a refused request or the file its request went to, goes when the panel
// moves to another device, also to one without key mode, for which no request of its own takes the line.
void TestResetPassword::tipStaysWithItsDevice()
{
    QFETCH(bool, keyMode);
    QFETCH(bool, refused);
    QFETCH(bool, byExport);
    ModalRecorder modal(0);
    CorvexPlugin::ResetPasswordDialog panel;
    panel.show();
    auto *code = panel.findChild<QLabel *>(QStringLiteral("m_labelQcCode"));
    auto *tip = panel.findChild<CorvexPlugin::TipMessageItem *>(QStringLiteral("keyRequestErrorFrame"));
    QVERIFY(code && tip);
    QTemporaryDir folder;
    // With false this merely clears the faults, so the row with a successful export runs against a
    // camera that answers.
    QVERIFY(refuseRequests(refused));
    panel.setDeviceInfo(kSerial, keyMode, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    if (byExport)
        exportInto(panel, folder.path());
    const bool answered = refuseRequests(false);
    // Without this check the test would prove nothing, since a line that was never filled is also
    // hidden after the move.
    QVERIFY2(tip->isVisible(), "the first device left nothing on the tip line");
    QVERIFY(answered);

    // This serial is not in the fleet, and with key mode off no request is sent for it. The old
    // text can go only because the panel itself clears it on the change of device.
    panel.setDeviceInfo("QR910002", false, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    QVERIFY2(!tip->isVisible(), qPrintable(tip->text()));
    QVERIFY(code->pixmap(Qt::ReturnByValue).isNull());
}

// An export into a folder that cannot be written says so on the tip line and in a message and leaves nothing there;
// the code shows the request the export fetched, the only one the device now takes a key for.
void TestResetPassword::exportIntoUnwritableFolderFails()
{
    QTemporaryDir temporary;
    QString folder = temporary.path();
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Declared after temporary, the guard runs before its destructor, which then finds the folder
    // writable again when it removes it. It uses temporary.path() and not folder, which may by
    // then name another place.
    const auto writable = qScopeGuard([&temporary] {
        QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        // Permissions do not hold this user back (root): a folder of the kernel's, where nobody creates files.
        probe.remove();
        folder = QStringLiteral("/proc");
    }
    ModalRecorder modal(0);
    CorvexPlugin::ResetPasswordDialog panel;
    panel.show();
    panel.setDeviceInfo(kSerial, true, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    // This is the request fetched on opening. The export fetches its own, and the comparison at
    // the end needs the two to differ.
    const QString before = panel.keyRequestText();
    QVERIFY(!before.isEmpty());
    exportInto(panel, folder);
    auto *tip = panel.findChild<CorvexPlugin::TipMessageItem *>(QStringLiteral("keyRequestErrorFrame"));
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->text(), QStringLiteral("Export failed."));
    QVERIFY(modal.showed(QStringLiteral("Export failed.")));
    // The filter takes only files whose names begin with the serial, because the replacement
    // folder has files of its own and a full listing would not be empty.
    QCOMPARE(QDir(folder).entryList({QLatin1String(kSerial) + QLatin1Char('*')}, QDir::Files), QStringList());
    // The export failed at writing, after its request had been fetched. The panel must move to
    // that newer request and show its code.
    QVERIFY(panel.keyRequestText() != before);
    QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("m_labelQcCode"))->pixmap(Qt::ReturnByValue).isNull());
}

void TestResetPassword::restoreLocksOutAfterWrongCodes()
{
    QCOMPARE(QUARN_ResetDefaultPasswd(kSerial, "WRONG-1"), -1);
    QCOMPARE(QUARN_ResetDefaultPasswd(kSerial, "WRONG-2"), -1);
    QCOMPARE(QUARN_ResetDefaultPasswd(kSerial, "WRONG-3"), -1); // the third wrong code locks the restore
    // The code is the right one, yet it is refused because the lock is on. The login below shows
    // that the password has not changed.
    QCOMPARE(QUARN_ResetDefaultPasswd(kSerial, "RESET-CODE"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QVERIFY(logsIn("Fifth12345"));
    // The lock was set to two seconds in initTestCase, so 2200 ms leave a margin of 200. The two
    // values have to be changed together.
    QTest::qWait(2200); // the lock-out ends
    QCOMPARE(QUARN_ResetDefaultPasswd(kSerial, "RESET-CODE"), 1);
    // A successful restore replaces the password, so the login that worked before the wait must
    // now fail. This test comes last because no later one could count on Fifth12345.
    QVERIFY(!logsIn("Fifth12345"));
}

CORVEX_TEST_MAIN(TestResetPassword)
#include "tst_reset_password.moc"
