// Login through the name-resolution server: the SDK asks the simulator's resolve service for a device's address
// and port by registered name or serial, then logs in there.

#include <Ovrin.h>
#include <OvrinErrors.h>

#include "SimulatorFixture.h"

#include <QtTest>

#include <cstring>

namespace {

const char *const kPassword = "Pass-word1";

// An entry made with a null name gets no resolveName, so a lookup can reach it by serial alone.
// The fleet below has one such device, 127.0.9.9.
devsim::FleetEntry registered(const char *address, const char *name)
{
    devsim::FleetEntry entry = SimulatorFixture::entry(address, "camera", {{"admin", kPassword}});
    if (name) {
        Json::Value members;
        members["resolveName"] = name;
        std::string error;
        devsim::applyFleetMembers(members, entry, error);
    }
    return entry;
}

} // namespace

// All tests share one simulator, started once with three cameras, and change nothing in it, so
// they can run in any order.
class TestDeviceResolve : public QObject
{
    Q_OBJECT

    devsim::Simulator m_simulator;

    // Returns the SDK's own result and turns a refusal into an empty address, which answers()
    // compares with the empty address of its refused rows. A serverPort of 0 stands for the
    // simulator's resolve service; another value sends the request to that port instead.
    int resolve(const QByteArray &name, const QByteArray &serial, QByteArray &address, uint32_t &port,
                uint16_t serverPort = 0)
    {
        char buffer[65];
        // Filling the buffer with 'x' instead of zeros shows whether the SDK ends the address
        // itself: without a terminator, strnlen runs on into the filler, at most to 65 bytes, and
        // the comparison fails.
        std::memset(buffer, 'x', sizeof buffer);
        port = 0;
        const int ok = OVRIN_GetDVRIPByResolveSvr_EX(
            "127.0.0.1", serverPort ? serverPort : m_simulator.resolveServerPort(), name.constData(),
            uint16_t(name.size()), serial.constData(), uint16_t(serial.size()), buffer, &port);
        address = ok ? QByteArray(buffer, int(strnlen(buffer, sizeof buffer))) : QByteArray();
        return ok;
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        QVERIFY(OVRIN_Init());
        // With port 0 the service's port is not fixed here; the tests ask for it through
        // resolveServerPort() once the simulator has started.
        m_simulator.setResolveServer("127.0.0.1", 0);
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator,
                                         {registered("127.0.9.7", "Lobby-Cam"), registered("127.0.9.8", "Gate-Cam"),
                                          registered("127.0.9.9", nullptr)},
                                         -1, error),
                 error.c_str());
        QVERIFY(m_simulator.resolveServerPort() != 0);
    }

    // The add task's path: resolve by name (no serial), then log in at the answer.
    void resolveThenLogin()
    {
        QByteArray address;
        uint32_t port = 0;
        QVERIFY(resolve("Gate-Cam", "", address, port));
        QCOMPARE(address, QByteArray("127.0.9.8"));
        // The port must be the device's SDK port, not that of the resolve service, or the login
        // that follows would go to the wrong listener.
        QCOMPARE(port, uint32_t(m_simulator.device("127.0.9.8")->sdkPort()));
        const int userId = OVRIN_Login_V30(address.constData(), uint16_t(port), "admin", kPassword, nullptr);
        QVERIFY2(userId >= 0, qPrintable(QString::number(OVRIN_GetLastError())));
        QVERIFY(OVRIN_Logout(userId));
    }

    // A row with an empty address expects a refusal. The error column is compared in those rows
    // only, so the 0 in the others is a filler.
    void answers_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QByteArray>("address"); // empty: refused
        QTest::addColumn<int>("error");
        QTest::newRow("name") << QByteArray("Lobby-Cam") << QByteArray() << QByteArray("127.0.9.7") << 0;
        QTest::newRow("name in other case") << QByteArray("lobby-cam") << QByteArray() << QByteArray("127.0.9.7") << 0;
        QTest::newRow("serial") << QByteArray() << QByteArray("SER127.0.9.9") << QByteArray("127.0.9.9") << 0;
        QTest::newRow("name and serial") << QByteArray("Gate-Cam") << QByteArray("SER127.0.9.8")
                                         << QByteArray("127.0.9.8") << 0;
        QTest::newRow("name and another's serial")
            << QByteArray("Gate-Cam") << QByteArray("SER127.0.9.7") << QByteArray() << int(OVRIN_ERROR_NOT_REGISTERED);
        QTest::newRow("unknown name") << QByteArray("Nobody") << QByteArray() << QByteArray()
                                      << int(OVRIN_ERROR_NOT_REGISTERED);
        // The whole text, '&' and '=' included, is one name that no device has registered.
        QTest::newRow("name with query characters") << QByteArray("Lobby-Cam&serial=SER127.0.9.9") << QByteArray()
                                                    << QByteArray() << int(OVRIN_ERROR_NOT_REGISTERED);
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray() << int(OVRIN_ERROR_PARAMETER);
    }

    void answers()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, serial);
        QFETCH(QByteArray, address);
        QFETCH(int, error);
        QByteArray got;
        uint32_t port = 0;
        const bool ok = resolve(name, serial, got, port);
        QCOMPARE(ok, !address.isEmpty());
        QCOMPARE(got, address);
        if (!ok)
            QCOMPARE(OVRIN_GetLastError(), error);
    }

    // The name's announced length counts, not a terminating zero further on.
    void nameLengthCounts()
    {
        // The array holds 11 characters and the call announces 8, which covers exactly "Gate-Cam";
        // reading on to the zero would look up "Gate-CamXYZ" and be refused.
        const char name[] = "Gate-CamXYZ";
        char buffer[65] = {};
        uint32_t port = 0;
        QVERIFY(
            OVRIN_GetDVRIPByResolveSvr_EX("127.0.0.1", m_simulator.resolveServerPort(), name, 8, "", 0, buffer, &port));
        QCOMPARE(QByteArray(buffer), QByteArray("127.0.9.8"));
    }

    void serverUnreachable()
    {
        QByteArray address;
        uint32_t port = 0;
        // The last argument replaces the simulator's port by port 1, where the test expects no
        // listener, so the failure is one of connecting and not a refusal by the service.
        QVERIFY(!resolve("Gate-Cam", "", address, port, 1));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CONNECT));
    }

    void cleanupTestCase()
    {
        m_simulator.stop();
        OVRIN_Cleanup();
    }
};

QTEST_GUILESS_MAIN(TestDeviceResolve)
#include "tst_device_resolve.moc"
