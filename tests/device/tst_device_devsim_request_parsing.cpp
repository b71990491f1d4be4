// The simulator reads requests from bytes as its connections read them from sockets.
#include "RequestParsing.h"

#include <QtTest>

#include <string>

using namespace devsim;

class TestDeviceDevsimRequestParsing : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void refusedHeaderEndsReading();
};

void TestDeviceDevsimRequestParsing::parse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("error");

    const QByteArray get = "GET /ORDAL/System/deviceInfo HTTP/1.1\r\nHost: h\r\n\r\n";
    const QByteArray post = "POST /SDK/login HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
    QTest::newRow("nothing") << QByteArray() << 0 << QString();
    QTest::newRow("one") << get << 1 << QString();
    QTest::newRow("pipelined with a body") << post + get + post << 3 << QString();
    QTest::newRow("cut in the header") << get + get.left(20) << 1 << "need more";
    QTest::newRow("cut in the body") << post.left(post.size() - 1) << 0 << "need more";
    QTest::newRow("body over the limit") << QByteArray("PUT /x HTTP/1.1\r\nContent-Length: 1025\r\n\r\n")
            + QByteArray(1025, 'x') << 0 << "body limit";
    QTest::newRow("chunked body over the limit")
        << QByteArray("PUT /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n801\r\n") + QByteArray(2049, 'x') << 0
        << "body limit";
    QTest::newRow("header over the limit") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(17 * 1024, 'x')
            + "\r\n\r\n" << 0 << "header limit";
    QTest::newRow("not HTTP") << QByteArray("hello world\r\n\r\n") << 0 << "bad";
    QTest::newRow("bad length") << QByteArray("POST / HTTP/1.1\r\nContent-Length: x\r\n\r\n") << 0 << "bad";
}

void TestDeviceDevsimRequestParsing::parse()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, requests);
    QFETCH(QString, error);
    const ParsedRequests parsed = parseRequests(std::string_view(bytes.constData(), size_t(bytes.size())), 1024);
    QCOMPARE(int(parsed.requests.size()), requests);
    const QString message = parsed.error ? QString::fromStdString(parsed.error.message()) : QString();
    if (error.isEmpty())
        QVERIFY2(message.isEmpty(), qPrintable(message));
    else
        QVERIFY2(message.contains(error), qPrintable(message));
    if (requests == 3) {
        QCOMPARE(std::string(parsed.requests[0].request.target()), std::string("/SDK/login"));
        QCOMPARE(parsed.requests[0].request.body(), std::string("hello"));
        QCOMPARE(std::string(parsed.requests[1].request.target()), std::string("/ORDAL/System/deviceInfo"));
    }
}

// A request refused from its header is read no further, whatever follows it.
void TestDeviceDevsimRequestParsing::refusedHeaderEndsReading()
{
    const std::string bytes = "POST /a HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcGET /b HTTP/1.1\r\n\r\n";
    const ParsedRequests parsed = parseRequests(bytes, [](const HttpRequest &head) {
        HttpAdmission admission;
        admission.bodyLimit = 100;
        admission.refused = head.target() == "/a";
        return admission;
    });
    QVERIFY(!parsed.error);
    QCOMPARE(int(parsed.requests.size()), 1);
    QVERIFY(parsed.requests[0].admission.refused);
    QVERIFY(parsed.requests[0].request.body().empty());
}

QTEST_GUILESS_MAIN(TestDeviceDevsimRequestParsing)
#include "tst_device_devsim_request_parsing.moc"
