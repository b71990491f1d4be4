// The online package query against a loopback HTTPS package server.
#include "LoopbackHttpsServer.h"
#include "TestTime.h"

#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"

#include <QtTest>

using namespace CorvexPlugin;

// Runs queryPackageV3 end to end: a local HTTPS server gives canned replies, and the tests compare
// the return code, the two output texts and the request the server recorded. initTestCase has to
// come first, since it sets the certificate variable, starts the server and registers the replies
// that query() and codeWithNul() rely on. The tests that reach the server share it and look at its
// newest request, which works because the query has returned by then. The last two do without it:
// one uses a port with no listener, the other a query with no host.
class TestImportPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void query_data();
    void query();
    void codeWithNul();
    void deviceTextsStayOneSegment_data();
    void deviceTextsStayOneSegment();
    void unreachableServer();
    void noServerConfigured();

private:
    LoopbackHttpsServer m_server;
};

void TestImportPackage::initTestCase()
{
    // Set before the first query object exists, so the certificate path is in the environment
    // whenever a query reads it.
    qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
    QVERIFY(m_server.start());
    m_server.setReply("/v3/packages/CODE1/123456789", 200,
                      R"({"version":"V5.5.0","packageUrl":"https://127.0.0.1/fw/CODE1.dav"})");
    m_server.setReply("/v3/packages/CODE2/123456789", 200, R"({"status":"latest"})");
    m_server.setReply("/v3/packages/CODE3/123456789", 404, R"({"version":"V9"})");
    QVERIFY(UpgradePackageQuery().server() != QLatin1String("127.0.0.1"));
}

void TestImportPackage::query_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    // The brace that closes the reply stays on the value standing last in it: the address here,
    // the version in the CODE3 row. The version here is followed by a comma and comes back bare.
    QTest::newRow("newer package") << "CODE1"
                                   << "https://127.0.0.1/fw/CODE1.dav}"
                                   << "V5.5.0";
    QTest::newRow("names neither") << "CODE2"
                                   << ""
                                   << "";
    QTest::newRow("error status is read too") << "CODE3"
                                              << ""
                                              << "V9}";
    // No reply is registered for CODE4, yet the query still has to return 0 and give two empty
    // texts.
    QTest::newRow("unknown code") << "CODE4"
                                  << ""
                                  << "";
}

void TestImportPackage::query()
{
    QFETCH(QString, code);
    QFETCH(QString, url);
    QFETCH(QString, version);
    UpgradePackageQuery query;
    query.setServer(QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()));
    QString gotUrl, gotVersion;
    QCOMPARE(query.queryPackageV3(code, QStringLiteral("123456789"), gotUrl, gotVersion), 0);
    QCOMPARE(gotUrl, url);
    QCOMPARE(gotVersion, version);
    const LoopbackHttpsServer::Request request = m_server.requests().last();
    QCOMPARE(request.path, "/v3/packages/" + code.toUtf8() + "/123456789");
    QCOMPARE(request.body, "firmwareCode=" + code.toUtf8());
    QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
}

void TestImportPackage::codeWithNul()
{
    UpgradePackageQuery query;
    query.setServer(QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()));
    QString url, version;
    const QString code = QStringLiteral("CODE1") + QChar(0) + QStringLiteral("TAIL");
    QCOMPARE(query.queryPackageV3(code, QStringLiteral("123456789"), url, version), 0);
    QCOMPARE(version, QStringLiteral("V5.5.0"));
    // The length is given because the constructor would otherwise stop at the NUL: 13 + 5 + 1 + 4
    // = 23 bytes. The body carries the whole code, while the version above belongs to the reply
    // for plain CODE1, so the path ends at the NUL.
    QCOMPARE(m_server.requests().last().body, QByteArray("firmwareCode=CODE1\0TAIL", 23));
}

void TestImportPackage::deviceTextsStayOneSegment_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QByteArray>("path");
    // Only the slashes are escaped; the dots may stay, since without a real slash they cannot form
    // a segment of their own.
    QTest::newRow("slashes and dots") << "../../admin"
                                      << "1" << QByteArray("/v3/packages/..%2F..%2Fadmin/1");
    QTest::newRow("query and fragment") << "C?x=1#y"
                                        << "q/r" << QByteArray("/v3/packages/C%3Fx%3D1%23y/q%2Fr");
    QTest::newRow("blank") << "C D"
                           << "1" << QByteArray("/v3/packages/C%20D/1");
}

void TestImportPackage::deviceTextsStayOneSegment()
{
    QFETCH(QString, code);
    QFETCH(QString, qualifier);
    QFETCH(QByteArray, path);
    UpgradePackageQuery query;
    query.setServer(QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()));
    QString url, version;
    QCOMPARE(query.queryPackageV3(code, qualifier, url, version), 0);
    QCOMPARE(m_server.requests().last().path, path);
}

void TestImportPackage::unreachableServer()
{
    QTcpServer closed;
    // Port 0 lets the system choose a free port; closing the listener leaves a number where
    // nothing should answer.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    UpgradePackageQuery query;
    query.setServer(QStringLiteral("127.0.0.1:%1").arg(port));
    // Marker texts: they show that a failed query leaves the caller's strings untouched, which
    // empty strings could not.
    QString url = QStringLiteral("u"), version = QStringLiteral("v");
    QVERIFY(query.queryPackageV3(QStringLiteral("CODE1"), QStringLiteral("1"), url, version) != 0);
    QCOMPARE(url, QStringLiteral("u"));
    QCOMPARE(version, QStringLiteral("v"));
}

void TestImportPackage::noServerConfigured()
{
    // Without a configured host the query fails at once; the loopback guard aborts on any other traffic.
    UpgradePackageQuery query;
    QVERIFY(query.server().isEmpty());
    QString url = QStringLiteral("u"), version = QStringLiteral("v");
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(query.queryPackageV3(QStringLiteral("CODE1"), QStringLiteral("1"), url, version), 7);
    QVERIFY(timer.elapsed() < TestTime::bound(1000));
    QCOMPARE(url, QStringLiteral("u"));
    QCOMPARE(version, QStringLiteral("v"));
}

QTEST_GUILESS_MAIN(TestImportPackage)
#include "tst_import_package.moc"
