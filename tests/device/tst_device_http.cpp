// The HTTP client and the runtime's sockets against the simulator, and both libraries against peers that
// answer wrongly.
#include "DeviceFleetFixture.h"
#include "TestTime.h"

// Drives the libraries through their C interfaces and checks the return value, the status, the
// body and the thread's last error. One fleet is started before the first test and stopped after
// the last; tests dialling 127.0.77.x share its devices and mostly ask the fixture for a device's
// current HTTP port. The other tests start a loopback peer of their own, which gives them full
// control over the bytes of the answer. An exchange goes through one parameter block: the caller
// sets URL and length, the call fills in status and reply.
class TestDeviceHttp : public DeviceFleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }

    // One handle serves nearly the whole test, and what is set on it stays for later requests, so
    // the order of steps matters: the request without credentials has to come before the first
    // time they are set.
    void httpClient()
    {
        const int handle = OVRIXWEB_Create();
        QVERIFY(handle >= 0);
        const QByteArray base = "http://127.0.77.7:" + QByteArray::number(device("127.0.77.7")->httpPort());
        OVRIXWEB_EXCHANGE_PARAM exchange;
        // The block is shared by all requests here and cleared before each, so a status or reply
        // of the request before cannot pass for this one's. It holds only a pointer to the URL
        // text: a temporary such as base + "/x" lives until the call has returned, and
        // exchange.url must not be read after that.
        const auto get = [&](const QByteArray &url, uint8_t method = OVRIXWEB_GET) {
            std::memset(&exchange, 0, sizeof(exchange));
            exchange.url = url.constData();
            exchange.urlLength = static_cast<uint32_t>(url.size());
            exchange.method = method;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange);
        };
        // A 404 is still a completed exchange: the call returns true and the refusal shows only in
        // the status. False is kept for requests that got no usable answer.
        QVERIFY(get(base + "/codebase/WebComponents.exe"));
        QCOMPARE(exchange.status, uint32_t(404));
        QVERIFY(get(base + "/codebase/DravoWebComponents.exe"));
        QCOMPARE(exchange.status, uint32_t(200));
        QVERIFY(QByteArray(exchange.reply, int(exchange.replyLength)).contains("Dravo"));
        // The device API needs credentials: none, wrong (Basic or Digest, whichever the client picks), right.
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(401));
        // Name and value go in with explicit lengths, terminators not counted: "wrong" is 5 bytes.
        // Setting the option again further down replaces this pair, which is how the same handle
        // gets from 401 to 200.
        QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_CREDENTIALS, kUser, 5, "wrong", 5));
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(401));
        QVERIFY(
            OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_CREDENTIALS, kUser, 5, kPassword, uint32_t(strlen(kPassword))));
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(200));
        QVERIFY(QByteArray(exchange.reply).contains("<NetworkCap"));
        // A header with a line break is refused; a time-out option out of range is clamped, not refused.
        QVERIFY(!OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_HEADER, "X-A", 3, "b\r\nX-Evil: 1", 12));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_PARAMETER));
        // Passed by address with its size of 4 bytes, not as text. It remains on the handle and so
        // also governs the silent device's request below.
        const int32_t timeout = 1000;
        QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_TIMEOUT, nullptr, 0, &timeout, 4));
        // Unreachable and silent.
        QVERIFY(!get("http://127.0.77.6:8000/"));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_CONNECT));
        // Started only after the unreachable address has been tried, so it measures the silent
        // device alone.
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!get("http://127.0.77.5:" + QByteArray::number(device("127.0.77.5")->httpPort()) + "/"));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_TIMEOUT));
        QVERIFY(timer.elapsed() < TestTime::bound(3000));
        QVERIFY(OVRIXWEB_Destroy(handle));
        // A handle already released is refused rather than released twice, and the library still
        // hands out a new one afterwards.
        QVERIFY(!OVRIXWEB_Destroy(handle));
        QVERIFY(OVRIXWEB_Create() >= 0);
    }

    void httpsVerification()
    {
        const QString certificate = LoopbackHttpsServer::certificatePath();
        LoopbackHttpsServer server;
        server.setFallbackReply(200, "ok");
        QVERIFY(server.start());
        const QByteArray url = "https://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
        struct Result
        {
            int error;
            uint32_t status;
            QByteArray body;
        };
        // Each call uses a fresh handle, so nothing carries over from the refused attempt to the
        // trusted one.
        const auto exchange = [&url]() {
            const int handle = OVRIXWEB_Create();
            OVRIXWEB_EXCHANGE_PARAM param;
            std::memset(&param, 0, sizeof(param));
            param.url = url.constData();
            param.urlLength = uint32_t(url.size());
            const int ok = OVRIXWEB_ShortLinkExchange(handle, &param);
            // Error and body are taken before the handle is destroyed: the byte array makes its
            // own copy of the reply, and no later call can have changed the last error yet. An
            // error of 0 stands for success.
            Result result{ok ? 0 : OVRIX_GetLastError(), param.status,
                          ok ? QByteArray(param.reply, int(param.replyLength)) : QByteArray()};
            OVRIXWEB_Destroy(handle);
            return result;
        };
        // An unknown issuer is refused; trusted through the CA file setting it passes.
        QCOMPARE(exchange().error, int(OVRIX_ERROR_TLS));
        // Set in this process while the library is already in use: the next exchange has to pick
        // it up without a restart.
        qputenv("CORVEX_OVRIX_CA_FILE", certificate.toLocal8Bit());
        const Result trusted = exchange();
        QCOMPARE(trusted.error, 0);
        QCOMPARE(trusted.status, 200u);
        QCOMPARE(trusted.body, QByteArray("ok"));
        // Removed again so that later tests do not inherit the extra issuer.
        qunsetenv("CORVEX_OVRIX_CA_FILE");
    }

    // Each row gives one raw answer and the error expected from either library; an httpError of 0
    // means the web client accepts the answer and only the login objects.
    void misbehavingPeer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpError");
        QTest::addColumn<int>("loginError");
        // One byte past the limit constant, so the row tests the boundary itself.
        const std::string oversized(OVRIXWEB_MAX_REPLY + 1, 'x');
        QTest::newRow("not HTTP") << QByteArray("garbage\r\n\r\n") << int(OVRIX_ERROR_BAD_REPLY)
                                  << int(OVRIN_ERROR_BAD_REPLY);
        QTest::newRow("login without a session")
            << QByteArray::fromStdString(httpReply("abc")) << 0 << int(OVRIN_ERROR_BAD_REPLY);
        QTest::newRow("record of the wrong size")
            << QByteArray::fromStdString(httpReply(std::string(20, 'r'), "X-Ovrin-Session: s1\r\n")) << 0
            << int(OVRIN_ERROR_BAD_REPLY);
        // The header promises 1000 bytes and only the 5 of "short" arrive before the connection
        // closes, which counts as a failed receive, not as a malformed reply.
        QTest::newRow("cut short") << QByteArray(
            "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000\r\n\r\nshort")
                                   << int(OVRIX_ERROR_RECEIVE) << int(OVRIN_ERROR_RECEIVE);
        QTest::newRow("oversized") << QByteArray::fromStdString(httpReply(oversized)) << int(OVRIX_ERROR_BAD_REPLY)
                                   << int(OVRIN_ERROR_BUFFER_TOO_SMALL);
    }

    void misbehavingPeer()
    {
        // A broken or oversized answer is an error code of the calling thread, never a crash or an overrun.
        QFETCH(QByteArray, reply);
        QFETCH(int, httpError);
        QFETCH(int, loginError);
        const std::string canned = reply.toStdString();
        // The peer sends the same bytes whatever is asked, so one instance serves both the
        // exchange and the login. It holds canned by reference, which therefore has to be declared
        // before it and outlive it.
        LoopbackHttpPeer peer([&canned](const LoopbackHttpPeer::Request &) { return canned; },
                              LoopbackHttpPeer::CloseAfterReply);
        QVERIFY(peer.port() != 0);

        const int handle = OVRIXWEB_Create();
        QVERIFY(handle >= 0);
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(peer.port()) + "/doc/xml/Languages.xml";
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        exchange.url = url.constData();
        exchange.urlLength = uint32_t(url.size());
        const int exchanged = OVRIXWEB_ShortLinkExchange(handle, &exchange);
        QCOMPARE(exchanged ? 0 : OVRIX_GetLastError(), httpError);
        if (!exchanged)
            QVERIFY(exchange.reply == nullptr && exchange.replyLength == 0);
        QVERIFY(OVRIXWEB_Destroy(handle));

        OVRIN_DEVICEINFO_V30 info;
        // A non-zero fill tells an untouched record from one the failed login has cleared.
        std::memset(&info, 0xA5, sizeof(info));
        QVERIFY(OVRIN_Login_V30("127.0.0.1", peer.port(), kUser, kPassword, &info) < 0);
        QCOMPARE(OVRIN_GetLastError(), loginError);
        QCOMPARE(int(static_cast<uint8_t>(info.serialNumber[0])), 0xA5); // left as it was
    }

    void oversizedRecord()
    {
        // A device that answers a record read with more than the caller's buffer holds.
        const std::string loginRecord(sizeof(OVRIN_DEVICEINFO_V40), '\0');
        // Login and logout succeed, so the oversized answer reaches only the record read between
        // them.
        LoopbackHttpPeer peer(
            [&loginRecord](const LoopbackHttpPeer::Request &request) {
                if (request.path == "/ovrin/v1/login")
                    return httpReply(loginRecord, "X-Ovrin-Session: s1\r\n");
                if (request.path == "/ovrin/v1/logout")
                    return httpReply(std::string());
                return httpReply(std::string(100000, 'z'));
            },
            LoopbackHttpPeer::CloseAfterReply);
        const int userId = OVRIN_Login_V30("127.0.0.1", peer.port(), kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        // The buffer is 64 bytes longer than the size given to the call; the tail would show a
        // write past the stated end.
        std::vector<char> buffer(sizeof(OVRIN_DEVICECFG) + 64, '\x5A');
        // An arbitrary non-zero mark: a failed read must leave the count alone too.
        uint32_t returned = 7;
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, buffer.data(), sizeof(OVRIN_DEVICECFG), &returned));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_BUFFER_TOO_SMALL));
        QCOMPARE(returned, 7u);
        QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == '\x5A'; }));
        QVERIFY(OVRIN_Logout(userId));
    }

    void webProbes_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<uint>("status");
        QTest::addColumn<QByteArray>("contains");
        // An empty "contains" matches every body, so the 404 rows check the status alone.
        QTest::newRow("components, maker's build")
            << QByteArray("127.0.77.1") << QByteArray("/codebase/WebComponents.exe") << 200u << QByteArray("NORVALE");
        QTest::newRow("components, other build")
            << QByteArray("127.0.77.1") << QByteArray("/codebase/DravoWebComponents.exe") << 404u << QByteArray();
        QTest::newRow("xml language list") << QByteArray("127.0.77.1") << QByteArray("/doc/xml/Languages.xml") << 200u
                                           << QByteArray("<Language>\n<name>English</name>\n<value>en</value>");
        QTest::newRow("json language list") << QByteArray("127.0.77.7") << QByteArray("/doc/i18n/Languages.json")
                                            << 200u << QByteArray("\"value\" : \"fr\"");
        QTest::newRow("no xml list") << QByteArray("127.0.77.7") << QByteArray("/doc/xml/Languages.xml") << 404u
                                     << QByteArray();
    }

    void webProbes()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, path);
        QFETCH(uint, status);
        QFETCH(QByteArray, contains);
        const QByteArray url = "http://" + address + ":" + QByteArray::number(device(address.constData())->httpPort())
            + path;
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        exchange.url = url.constData();
        exchange.urlLength = uint32_t(url.size());
        QVERIFY(OVRIXWEB_ShortLinkExchange(handle, &exchange));
        QCOMPARE(uint(exchange.status), status);
        const QByteArray body(exchange.reply, int(exchange.replyLength));
        QVERIFY2(body.contains(contains), body.left(400).constData());
        // A text match would also pass on broken JSON, so the list is parsed as a whole and its
        // entries counted.
        if (path.endsWith(".json") && status == 200) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(body, &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(document.object().value("Languages").toArray().size(), 3);
        }
        OVRIXWEB_Destroy(handle);
    }

    // These calls report success as 0 and failure as a negative number, the reverse of the web
    // client's true and false.
    void runtimeSockets()
    {
        TULM_ADDR address;
        QCOMPARE(TULM_MakeAddrByString(TULM_AF_INET, "127.0.77.1", device("127.0.77.1")->httpPort(), &address), 0);
        TULM_SOCKET socket = TULM_CreateSocket(TULM_AF_INET, TULM_SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        QCOMPARE(TULM_ConnectWithTimeOut(socket, &address, 2000), 0);
        QCOMPARE(TULM_CloseSocket(socket, 0), 0);
        QCOMPARE(TULM_MakeAddrByString(TULM_AF_INET, "127.0.77.6", 8000, &address), 0);
        socket = TULM_CreateSocket(TULM_AF_INET, TULM_SOCK_STREAM, 0);
        QVERIFY(TULM_ConnectWithTimeOut(socket, &address, 2000) < 0);
        QVERIFY(TULM_GetLastError() != 0);
        TULM_CloseSocket(socket, 0);
        // 300 does not fit in an address byte, so the text is refused before any socket is
        // involved.
        QVERIFY(TULM_MakeAddrByString(TULM_AF_INET, "300.1.1.1", 80, &address) < 0);
        // Starts as null so that the check below proves the call has set it. The list belongs to
        // the library and goes back through its own free function.
        TULM_ADDRINFO *list = nullptr;
        QCOMPARE(TULM_GetAddressInfo("127.0.0.1", nullptr, nullptr, &list), 0);
        QVERIFY(list);
        QCOMPARE(list->family, int32_t(TULM_AF_INET));
        QCOMPARE(int(list->address.u.v4.address[0]), 127);
        TULM_FreeAddressInfo(list);
    }
};

QTEST_GUILESS_MAIN(TestDeviceHttp)
#include "tst_device_http.moc"
