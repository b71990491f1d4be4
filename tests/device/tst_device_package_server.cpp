// The simulator's firmware-package server, asked the way the device add task asks it; it names a package only when
// it is newer than the firmware of that code, and a device's code changes with its firmware.
#include <Ovrin.h>
#include <Ovrix.h>

#include "LoopbackHttpsServer.h"
#include "LoopbackSubnets.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"

#include <QTemporaryDir>
#include <QtTest>

using CorvexPlugin::DeviceApiRequest;
using CorvexPlugin::UpgradePackageQuery;

namespace {

// Two rows for CODE1: the second answers for its own qualifier, the first for the others.
// query_data checks both.
const devsim::FirmwarePackage kAnyQualifier{"CODE1", "", "V5.5.0", "https://127.0.0.1/fw/CODE1.dav"};
const devsim::FirmwarePackage kOneQualifier{"CODE1", "123456789", "V5.6.0", "https://127.0.0.1:8443/fw/CODE1-b.dav"};
// A space, a slash and a percent sign in the code. The slash must reach the server escaped, or the
// path would have one segment too many and get 404, as otherRequests shows.
const devsim::FirmwarePackage kOddCode{"C D/1%", "", "V2.0", "https://127.0.0.1/fw/odd.dav"};
const char *const kUser = "admin";
const char *const kPassword = "Package-Pass3";

// Devices by code and firmware: CODE2 on V5.5.0; CODE3 on V5.5.0 and on V5.3.0.
struct Served
{
    int host;
    const char *code;
    // First number of the version in the top byte, second in the next: 0x05030000 is V5.3.0.
    uint32_t version;
};
// Two devices serve CODE3 on different firmware, so a package can be newer than one and not the
// other.
const Served kServed[] = {{1, "CODE2", 0x05050000}, {2, "CODE3", 0x05050000}, {3, "CODE3", 0x05030000}};

} // namespace

// The tests share one running simulator, so what a test changes on it lasts. cleanup() puts the
// package table back after each test; a changed device has to be reset by the test itself.
class TestDevicePackageServer : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    // The port is known only once the simulator has started, since initTestCase asks for port 0,
    // so the text is built at each call.
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_simulator.packageServerPort()); }

    // One request straight through the HTTP client; the status, or -1 when no answer came.
    int exchange(const QByteArray &path, uint8_t method, QByteArray &body)
    {
        // param keeps a pointer into url, so url must live until the exchange is over.
        const QByteArray url = "https://" + server().toLatin1() + path;
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM param{};
        param.url = url.constData();
        param.urlLength = uint32_t(url.size());
        param.method = method;
        const int ok = OVRIXWEB_ShortLinkExchange(handle, &param);
        // The reply bytes are copied here, while the handle still exists; body is then independent
        // of it.
        body = ok ? QByteArray(param.reply, int(param.replyLength)) : QByteArray();
        const int status = ok ? int(param.status) : -1;
        OVRIXWEB_Destroy(handle);
        return status;
    }

private slots:
    void initTestCase()
    {
        // Names the package server's certificate to the HTTP client, and does so before OVRIX_Init
        // and the first request.
        qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
        QVERIFY(OVRIX_Init());
        QVERIFY(OVRIN_Init());
        std::vector<devsim::FleetEntry> fleet;
        for (const Served &served : kServed) {
            fleet.push_back(SimulatorFixture::entry(LoopbackSubnet::address(served.host).toStdString(), "camera",
                                                    {{kUser, kPassword}}));
            fleet.back().firmwareCode = served.code;
            fleet.back().versionWord = served.version;
            // A restart of 100 ms: upgradedDeviceServesItsNewCode reboots a device and waits for
            // it with QTRY_VERIFY, which gives up after five seconds by default.
            fleet.back().faults.areaFaults["rebootMs"] = 100;
        }
        m_simulator.setPackages({kAnyQualifier, kOneQualifier, kOddCode});
        // Table and server are set before start(). Port 0 leaves the choice of a free port to the
        // system, and the last check makes sure that one was given.
        m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                     LoopbackHttpsServer::keyPath().toStdString());
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(m_simulator.packageServerPort() != 0);
    }

    // Tests that change the table leave it as it was.
    void cleanup() { m_simulator.setPackages({kAnyQualifier, kOneQualifier, kOddCode}); }

    void cleanupTestCase()
    {
        m_simulator.stop();
        OVRIN_Cleanup();
        OVRIX_Fini();
    }

    void query_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("qualifier");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        QTest::newRow("any qualifier") << "CODE1"
                                       << "987654321"
                                       << "V5.5.0"
                                       << "https://127.0.0.1/fw/CODE1.dav";
        QTest::newRow("its own qualifier") << "CODE1"
                                           << "123456789"
                                           << "V5.6.0"
                                           << "https://127.0.0.1:8443/fw/CODE1-b.dav";
        // No package is an ordinary answer: version and URL come back empty and the query still
        // returns 0.
        QTest::newRow("unknown code") << "CODE9"
                                      << "123456789"
                                      << ""
                                      << "";
        QTest::newRow("code differs in case") << "code1"
                                              << "123456789"
                                              << ""
                                              << "";
        // Put together with QChar(0), because a plain literal would already end at the NUL when it
        // becomes a QString. The query must then use the part before it, CODE1.
        QTest::newRow("code cut at NUL") << QStringLiteral("CODE1") + QChar(0) + QStringLiteral("TAIL") << "1"
                                         << "V5.5.0"
                                         << "https://127.0.0.1/fw/CODE1.dav";
        QTest::newRow("escaped code") << "C D/1%"
                                      << "1"
                                      << "V2.0"
                                      << "https://127.0.0.1/fw/odd.dav";
        QTest::newRow("empty qualifier") << "CODE1"
                                         << ""
                                         << "V5.5.0"
                                         << "https://127.0.0.1/fw/CODE1.dav";
    }
    void query()
    {
        QFETCH(QString, code);
        QFETCH(QString, qualifier);
        QFETCH(QString, version);
        QFETCH(QString, url);
        UpgradePackageQuery query;
        query.setServer(server());
        QString gotUrl, gotVersion;
        QCOMPARE(query.queryPackageV3(code, qualifier, gotUrl, gotVersion), 0);
        QCOMPARE(gotVersion, version);
        QCOMPARE(gotUrl, url);
    }

    void tableChangesWhileRunning()
    {
        UpgradePackageQuery query;
        query.setServer(server());
        QString url, version;
        m_simulator.setPackages({{"CODE9", "", "V1.1", "https://127.0.0.1/fw/CODE9.dav"}});
        QCOMPARE(query.queryPackageV3(QStringLiteral("CODE9"), QStringLiteral("1"), url, version), 0);
        QCOMPARE(version, QStringLiteral("V1.1"));
        QCOMPARE(query.queryPackageV3(QStringLiteral("CODE1"), QStringLiteral("1"), url, version), 0);
        // version held V1.1 from the query before; a query that finds nothing must clear it.
        QCOMPARE(version, QString());
        m_simulator.setPackages({kAnyQualifier, kOneQualifier, kOddCode});
    }

    // The table's row against the firmware of the devices that serve its code.
    void onlyANewerPackageIsNamed_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("named");
        QTest::newRow("newer than its device") << "CODE2"
                                               << "V5.6.0"
                                               << "V5.6.0";
        QTest::newRow("what its device runs") << "CODE2"
                                              << "V5.5.0"
                                              << "";
        // The numbers count from the left: 5.4 is below 5.5 whatever the 9 at the end.
        QTest::newRow("older than its device") << "CODE2"
                                               << "V5.4.9"
                                               << "";
        // CODE3 runs on V5.5.0 and V5.3.0. V5.4.0 is newer than the lower one, and that is enough.
        QTest::newRow("newer than one of its devices") << "CODE3"
                                                       << "V5.4.0"
                                                       << "V5.4.0";
        QTest::newRow("no newer than any of its devices") << "CODE3"
                                                          << "V5.3.0"
                                                          << "";
    }
    void onlyANewerPackageIsNamed()
    {
        QFETCH(QString, code);
        QFETCH(QString, offered);
        QFETCH(QString, named);
        m_simulator.setPackages({{code.toStdString(), "", offered.toStdString(), "https://127.0.0.1/fw/p.dav"}});
        UpgradePackageQuery query;
        query.setServer(server());
        QString url, version;
        QCOMPARE(query.queryPackageV3(code, QStringLiteral("1"), url, version), 0);
        QCOMPARE(version, named);
    }

    // A device upgraded to the package of its code and restarted answers the code of its new firmware, for which
    // the server has nothing newer; back on its first firmware, it is offered the package again.
    void upgradedDeviceServesItsNewCode()
    {
        const std::string address = LoopbackSubnet::address(1).toStdString();
        devsim::Device *device = m_simulator.device(address);
        m_simulator.setPackages({{"CODE2", "", "V5.6.0", "https://127.0.0.1/fw/code2.dav"}});
        QTemporaryDir folder;
        const QString image = folder.filePath(QStringLiteral("code2.dav"));
        // The version word stands for V5.6.0, the same as in the table row above; the code read
        // back after the restart must carry it.
        const std::string bytes = devsim::FirmwareImage::build("CODE2", 0x05060000, 0, 4096);
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly)
                && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()));
        // Closing writes out what QFile still buffers; OVRIN_Upgrade gets the image by its path
        // and must find it whole.
        file.close();

        const int userId = OVRIN_Login_V30(address.c_str(), device->sdkPort(), kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        const int handle = OVRIN_Upgrade(userId, 0, 0, image.toLocal8Bit().constData());
        QVERIFY(handle >= 0);
        uint32_t progress = 0;
        // The upgrade may still be running when OVRIN_Upgrade returns, so its state is polled
        // until it is done or the macro's time is up.
        QTRY_COMPARE(OVRIN_GetUpgradeState(handle, &progress), int(OVRIN_UPGRADE_DONE));
        OVRIN_CloseUpgradeHandle(handle);
        QVERIFY(OVRIN_RebootDVR(userId));
        OVRIN_Logout(userId);

        QString code;
        const auto readCode = [&] {
            const int again = OVRIN_Login_V30(address.c_str(), device->sdkPort(), kUser, kPassword, nullptr);
            // A login may fail while the device restarts; false makes QTRY_VERIFY try again.
            if (again < 0)
                return false;
            const QByteArray document = DeviceApiRequest::send(again, "GET /ORDAL/System/firmwareCodeV2").document;
            OVRIN_Logout(again);
            // 6 is the length of the opening tag. If the tag stood at position 0 with CODE2 behind
            // it, start would be 6, the closing tag would be found at 11 and mid() would take 5
            // characters.
            const int start = document.indexOf("<code>") + 6;
            code = QString::fromUtf8(document.mid(start, document.indexOf("</code>") - start));
            return true;
        };
        QTRY_VERIFY(readCode());
        // The new code has the version appended, so the table's CODE2 row no longer fits and the
        // next query names nothing.
        QCOMPARE(code, QStringLiteral("CODE2-V5.6.0"));
        UpgradePackageQuery query;
        query.setServer(server());
        QString url, version;
        QCOMPARE(query.queryPackageV3(code, QStringLiteral("1"), url, version), 0);
        QCOMPARE(version, QString());

        // Puts the device back on V5.5.0 and CODE2, which makes V5.6.0 newer again. Without it the
        // device would keep the new firmware for the tests that follow.
        m_simulator.resetDevice(*device);
        QVERIFY(readCode());
        QCOMPARE(code, QStringLiteral("CODE2"));
        QCOMPARE(query.queryPackageV3(code, QStringLiteral("1"), url, version), 0);
        QCOMPARE(version, QStringLiteral("V5.6.0"));
    }

    void otherRequests_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::newRow("query") << QByteArray("/v3/packages/CODE1/1") << int(OVRIXWEB_GET) << 200;
        // The path is right and only the method is wrong, hence 405 and not 404.
        QTest::newRow("post") << QByteArray("/v3/packages/CODE1/1") << int(OVRIXWEB_POST) << 405;
        QTest::newRow("no qualifier segment") << QByteArray("/v3/packages/CODE1") << int(OVRIXWEB_GET) << 404;
        QTest::newRow("three segments") << QByteArray("/v3/packages/CODE1/1/2") << int(OVRIXWEB_GET) << 404;
        // Two slashes in a row leave an empty code segment; the server must not take the qualifier
        // for the code.
        QTest::newRow("no code") << QByteArray("/v3/packages//1") << int(OVRIXWEB_GET) << 404;
        QTest::newRow("other path") << QByteArray("/v2/packages/CODE1/1") << int(OVRIXWEB_GET) << 404;
    }
    void otherRequests()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, method);
        QFETCH(int, status);
        QByteArray body;
        QCOMPARE(exchange(path, uint8_t(method), body), status);
        // Whatever the status, the reader finds a version only in a successful answer.
        QString url, version;
        UpgradePackageQuery::parseReply(QString::fromUtf8(body), url, version);
        QCOMPARE(version.isEmpty(), status != 200);
    }

    void unusableSettings_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("certificate");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message");
        const QString certificate = LoopbackHttpsServer::certificatePath();
        const QString key = LoopbackHttpsServer::keyPath();
        QTest::newRow("beyond loopback") << "0.0.0.0" << certificate << key << "not a loopback address";
        QTest::newRow("no certificate") << "127.0.0.1" << certificate + ".missing" << key << "certificate";
        QTest::newRow("no key") << "127.0.0.1" << certificate << key + ".missing"
                                << "key";
        // This file exists and can be read but is not a key, so checking that the file is there
        // would not be enough.
        QTest::newRow("certificate as key") << "127.0.0.1" << certificate << certificate << "key";
    }
    void unusableSettings()
    {
        QFETCH(QString, address);
        QFETCH(QString, certificate);
        QFETCH(QString, key);
        QFETCH(QString, message);
        // A simulator of its own, because start() must fail here and the shared one is already
        // running.
        devsim::Simulator simulator;
        simulator.setControlEndpoint("127.0.0.1", -1);
        simulator.setPackageServer(address.toStdString(), 0, certificate.toStdString(), key.toStdString());
        std::string error;
        QVERIFY(!simulator.start(1, error));
        // find() == 0 asks that the message begin with the words package server; the reason may
        // stand anywhere in it.
        QVERIFY2(error.find("package server") == 0 && error.find(message.toStdString()) != std::string::npos,
                 error.c_str());
    }
};

QTEST_GUILESS_MAIN(TestDevicePackageServer)
#include "tst_device_package_server.moc"
