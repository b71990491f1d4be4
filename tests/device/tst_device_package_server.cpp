// The simulator's firmware-package server, asked the way the device add task asks it.
#include <Ovrix.h>

#include "LoopbackHttpsServer.h"
#include "SimulatorFixture.h"

#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"

#include <QtTest>

using CorvexPlugin::UpgradePackageQuery;

namespace {

const devsim::FirmwarePackage kAnyQualifier{"CODE1", "", "V5.5.0", "https://127.0.0.1/fw/CODE1.dav"};
const devsim::FirmwarePackage kOneQualifier{"CODE1", "123456789", "V5.6.0", "https://127.0.0.1:8443/fw/CODE1-b.dav"};
const devsim::FirmwarePackage kOddCode{"C D/1%", "", "V2.0", "https://127.0.0.1/fw/odd.dav"};

} // namespace

class TestDevicePackageServer : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    QString server() const { return QStringLiteral("127.0.0.1:%1").arg(m_simulator.packageServerPort()); }

    // One request straight through the HTTP client; the status, or -1 when no answer came.
    int exchange(const QByteArray &path, uint8_t method, QByteArray &body)
    {
        const QByteArray url = "https://" + server().toLatin1() + path;
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM param{};
        param.url = url.constData();
        param.urlLength = uint32_t(url.size());
        param.method = method;
        const int ok = OVRIXWEB_ShortLinkExchange(handle, &param);
        body = ok ? QByteArray(param.reply, int(param.replyLength)) : QByteArray();
        const int status = ok ? int(param.status) : -1;
        OVRIXWEB_Destroy(handle);
        return status;
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
        QVERIFY(OVRIX_Init());
        m_simulator.setControlEndpoint("127.0.0.1", -1);
        m_simulator.setPackages({kAnyQualifier, kOneQualifier, kOddCode});
        m_simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                     LoopbackHttpsServer::keyPath().toStdString());
        std::string error;
        QVERIFY2(m_simulator.start(2, error), error.c_str());
        QVERIFY(m_simulator.packageServerPort() != 0);
    }

    void cleanupTestCase()
    {
        m_simulator.stop();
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
        QTest::newRow("unknown code") << "CODE9"
                                      << "123456789"
                                      << ""
                                      << "";
        QTest::newRow("code differs in case") << "code1"
                                              << "123456789"
                                              << ""
                                              << "";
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
        QCOMPARE(version, QString());
        m_simulator.setPackages({kAnyQualifier, kOneQualifier, kOddCode});
    }

    void otherRequests_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("status");
        QTest::newRow("query") << QByteArray("/v3/packages/CODE1/1") << int(OVRIXWEB_GET) << 200;
        QTest::newRow("post") << QByteArray("/v3/packages/CODE1/1") << int(OVRIXWEB_POST) << 405;
        QTest::newRow("no qualifier segment") << QByteArray("/v3/packages/CODE1") << int(OVRIXWEB_GET) << 404;
        QTest::newRow("three segments") << QByteArray("/v3/packages/CODE1/1/2") << int(OVRIXWEB_GET) << 404;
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
        QTest::newRow("certificate as key") << "127.0.0.1" << certificate << certificate << "key";
    }
    void unusableSettings()
    {
        QFETCH(QString, address);
        QFETCH(QString, certificate);
        QFETCH(QString, key);
        QFETCH(QString, message);
        devsim::Simulator simulator;
        simulator.setControlEndpoint("127.0.0.1", -1);
        simulator.setPackageServer(address.toStdString(), 0, certificate.toStdString(), key.toStdString());
        std::string error;
        QVERIFY(!simulator.start(1, error));
        QVERIFY2(error.find("package server") == 0 && error.find(message.toStdString()) != std::string::npos,
                 error.c_str());
    }
};

QTEST_GUILESS_MAIN(TestDevicePackageServer)
#include "tst_device_package_server.moc"
