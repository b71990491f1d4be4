// The device layer's requests of a password reset against the simulator: the key request, the security questions
// and the reset with its error.
#include "ResetFleet.h"
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/ResetKey.h"
#include "controller/QuarnHandler/QuarnPasswordReset.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"

#include "Ovrin.h"
#include "Quarn.h"
#include "QuarnErrors.h"
#include "QuarnRecords.h"

#include <QtTest>

#include <cstdio>
#include <cstring>

using namespace CorvexPlugin;

namespace {

// The one simulated device that the tests share. Its admin password is kFirst until
// resetByTypedKey() changes it to kSecond.
const char *const kAddress = "127.0.96.1";
const char *const kSerial = "QR920001";
const char *const kFirst = "First12345";
const char *const kSecond = "Second12345";

} // namespace

// Qt Test runs the slots in the order declared here, and that order matters:
// questionsOfTheDevice() sends kFirst as the password, resetByTypedKey() replaces it, and the last
// test expects kSecond to be in force.
class TestResetRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keyRequestAsTextAndAsFile();
    void questionsOfTheDevice();
    void resetByTypedKey();
    void serialThatCannotGoOutSendsNothing();

private:
    bool logsIn(const char *password);
    devsim::Simulator m_simulator;
};

void TestResetRequests::initTestCase()
{
    devsim::FleetEntry entry = SimulatorFixture::entry(kAddress, "camera", {{"admin", kFirst}});
    entry.serial = kSerial;
    entry.mac = "02:00:00:92:00:01";
    entry.activated = true;
    Json::Value discovery;
    // A secret of the device's own, so that a key derived from the simulator's default secret is a
    // wrong one. resetByTypedKey() uses both.
    discovery["resetKeySecret"] = "test-secret";
    entry.areaMembers["discovery"] = discovery;
    ResetFleet::start(m_simulator, entry, kSerial, this);
}

void TestResetRequests::cleanupTestCase()
{
    ResetFleet::stop(m_simulator);
}

bool TestResetRequests::logsIn(const char *password)
{
    return ResetFleet::logsIn(m_simulator, kAddress, password);
}

void TestResetRequests::keyRequestAsTextAndAsFile()
{
    QuarnPasswordReset reset(kSerial);
    QString text;
    QVERIFY(reset.keyRequestText(text));
    QVERIFY(text.startsWith(QLatin1String("QRNKEY-")));
    // The file holds the bytes the device counted (each request is new): for the long form, a whole request text.
    QByteArray bytes;
    QVERIFY(reset.keyRequestBytes(true, bytes));
    QVERIFY(bytes.startsWith("QRNKEY-QR920001-"));
    // Only the lengths are compared, since the second request has other contents than the first.
    QCOMPARE(bytes.size(), text.toUtf8().size());
    QVERIFY(!bytes.contains('\0'));
    // The short form has to fit in 256 bytes, but it may hold no text at all, so its contents are
    // not checked.
    QVERIFY(reset.keyRequestBytes(false, bytes));
    QVERIFY(!bytes.isEmpty() && bytes.size() <= 256);

    // No device has this serial, so both forms have to report failure.
    QuarnPasswordReset unknown("QR929999");
    QVERIFY(!unknown.keyRequestText(text));
    QVERIFY(!unknown.keyRequestBytes(true, bytes));
}

void TestResetRequests::questionsOfTheDevice()
{
    QuarnPasswordReset reset(kSerial);
    // The list starts with a stray 7 to show that readQuestions() empties it even when it finds no
    // questions.
    QList<int> numbers{7};
    QCOMPARE(reset.readQuestions(numbers), QuarnPasswordReset::QuestionsMissing);
    QVERIFY(numbers.isEmpty());

    // Sets three questions through the library itself, so that readQuestions() is checked against
    // data it had no part in writing.
    QuarnSecurityQuestionParam questions{};
    questions.size = sizeof(questions);
    const int ids[3] = {2, 9, 15};
    for (int i = 0; i < 3; ++i) {
        // The entries are filled from index 0 on, whatever the question number is; the numbers are
        // expected back in the same order, 2, 9, 15.
        questions.entries[i].questionId = ids[i];
        std::snprintf(questions.entries[i].answer, 256, "answer %d", i);
        questions.entries[i].isSet = 1;
    }
    std::strcpy(questions.password, kFirst);
    char out[256] = {};
    QCOMPARE(QUARN_SetDeviceConfig(kSerial, QUARN_COMMAND_SECURITY_QUESTIONS, &questions, sizeof(questions), out,
                                   sizeof(out)),
             1);
    QCOMPARE(reset.readQuestions(numbers), QuarnPasswordReset::QuestionsSet);
    QCOMPARE(numbers, (QList<int>{2, 9, 15}));

    QuarnPasswordReset unknown("QR929999");
    // A device that can't be read gives a different result from one without questions. The list
    // still holds three numbers here, so the check below also shows that it is emptied on failure.
    QCOMPARE(unknown.readQuestions(numbers), QuarnPasswordReset::QuestionsUnread);
    QVERIFY(numbers.isEmpty());
}

void TestResetRequests::resetByTypedKey()
{
    // Follows the whole path: the request text goes to resetKeyFor(), which stands in for whoever
    // issues keys, the key goes into a block, and reset() sends it. The refused attempt comes
    // first, while kFirst still works.
    QuarnPasswordReset reset(kSerial);
    QString request;
    QVERIFY(reset.keyRequestText(request));
    ResetRequestBlock wrong(QUARN_RESET_TYPED_KEY);
    QVERIFY(wrong.setTypedKey(
        QString::fromStdString(devsim::resetKeyFor(devsim::defaultResetSecret(), request.toStdString()))));
    QVERIFY(wrong.setNewPassword(QString::fromLatin1(kSecond)));
    QVERIFY(!reset.reset(wrong));
    QCOMPARE(reset.lastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QVERIFY(logsIn(kFirst));

    // The same request text serves again: a refused key doesn't use up the request.
    ResetRequestBlock right(QUARN_RESET_TYPED_KEY);
    QVERIFY(right.setTypedKey(QString::fromStdString(devsim::resetKeyFor("test-secret", request.toStdString()))));
    QVERIFY(right.setNewPassword(QString::fromLatin1(kSecond)));
    QVERIFY(reset.reset(right));
    // A successful reset also clears the error that the refused one left behind.
    QCOMPARE(reset.lastError(), 0);
    QVERIFY(logsIn(kSecond));
    // Without this check a device that accepted both passwords would pass.
    QVERIFY(!logsIn(kFirst));
}

void TestResetRequests::serialThatCannotGoOutSendsNothing()
{
    // No serial, and one the library would cut at its zero byte into this device's: refused before the library
    // sees it.
    for (const QByteArray &serial : {QByteArray(), QByteArray(kSerial) + '\0' + "X"}) {
        QuarnPasswordReset reset(serial);
        // The block has an acceptable password, so the refusal comes from the serial and not from
        // the text.
        ResetRequestBlock block(QUARN_RESET_GUID);
        QVERIFY(block.setNewPassword(QStringLiteral("Third12345")));
        QVERIFY(!reset.reset(block));
        QCOMPARE(reset.lastError(), static_cast<int>(QUARN_ERROR_NO_DEVICE));
        QList<int> numbers;
        QCOMPARE(reset.readQuestions(numbers), QuarnPasswordReset::QuestionsUnread);
        QString text;
        QVERIFY(!reset.keyRequestText(text));
    }
    // The password is still the one from resetByTypedKey(). Run on its own, this test would find
    // kFirst in force and fail here.
    QVERIFY(logsIn(kSecond));
}

QTEST_GUILESS_MAIN(TestResetRequests)
#include "tst_reset_requests.moc"
