// The simulated fleet itself: its control interface, digest answers, injected faults, fleet files, listening
// limits and connection-check ports.
#include "DeviceFleetFixture.h"
#include "TestTime.h"

// Some tests use the shared fleet, which Qt Test has initTestCase start before the first test and
// cleanupTestCase stop after the last. Others build a Simulator of their own, because they need a
// start that fails, an unusual device list or a starved process. Those use 127.0.79.x addresses. A
// test that changes faults on the shared fleet has to put them back, since later rows and tests
// log in to the same devices.
class TestDeviceDevsimFleet : public DeviceFleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { startFleet(); }
    void cleanupTestCase() { stopFleet(); }

    // Walks one camera through the control interface and checks each change from the client side:
    // list, go offline, reset, log in, then look at sessions and records. The steps build on each
    // other, as the login needs the reset and the session count needs the login.
    void controlInterface()
    {
        devsim::Simulator control;
        devsim::FleetEntry camera = entry("127.0.79.1", "camera");
        control.addDevices({camera});
        // Port 0 asks for a free port, so the number is read from controlPort() once the simulator
        // has started.
        control.setControlEndpoint("127.0.0.1", 0);
        std::string error;
        QVERIFY2(control.start(1, error), error.c_str());
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(control.controlPort());
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        // exchange lives outside the lambda so that the reply can be read after the call, and is
        // cleared each time so that no status or reply of an earlier request remains. The result
        // is true for status 200 alone; any other answer counts as a failure.
        const auto call = [&](const QByteArray &url, uint8_t method, const QByteArray &body) {
            if (!body.isEmpty())
                OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_BODY, nullptr, 0, body.constData(), uint32_t(body.size()));
            std::memset(&exchange, 0, sizeof(exchange));
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = method;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) && exchange.status == 200;
        };
        QVERIFY(call(base + "/devices", OVRIXWEB_GET, QByteArray()));
        QVERIFY(QByteArray(exchange.reply).contains("127.0.79.1"));
        // A change is in effect when the control interface answers (one I/O thread serves both).
        QVERIFY(call(base + "/devices/127.0.79.1/faults", OVRIXWEB_PUT, "{\"offline\": true}"));
        // The error checked next must be the connect error: the device is to look unreachable, not
        // to turn down the account.
        QVERIFY(OVRIN_Login_V30("127.0.79.1", control.device("127.0.79.1")->sdkPort(), kUser, kPassword, nullptr) < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CONNECT));
        QVERIFY(call(base + "/devices/127.0.79.1/reset", OVRIXWEB_POST, "{}"));
        const int userId = OVRIN_Login_V30("127.0.79.1", control.device("127.0.79.1")->sdkPort(), kUser, kPassword,
                                           nullptr);
        QVERIFY(userId >= 0);
        QVERIFY(call(base + "/devices/127.0.79.1", OVRIXWEB_GET, QByteArray()));
        // Counts the login made just above, so the logout has to stay below this check. The blanks
        // round the colon belong to the JSON layout in which the control interface answers.
        QVERIFY(QByteArray(exchange.reply).contains("\"sessions\" : 1"));
        QVERIFY(!QByteArray(exchange.reply).contains(kPassword));
        QVERIFY(call(base + "/devices/127.0.79.1/records?command=1100", OVRIXWEB_GET, QByteArray()));
        QVERIFY(QByteArray(exchange.reply).contains("\"hex\""));
        OVRIN_Logout(userId);
        OVRIXWEB_Destroy(handle);
        control.stop();
    }

    // Builds digest answers by hand and feeds them to the checker without any network. The order
    // of the checks matters, because the checker remembers which counts of the nonce have been
    // used.
    void digestAnswer()
    {
        using devsim::DigestAuth;
        const std::string realm = "test-realm";
        const auto nonceOf = [](const std::string &challenge) {
            // The 7 skips nonce=" itself, so the value runs from there to the next quote.
            const size_t start = challenge.find("nonce=\"") + 7;
            return challenge.substr(start, challenge.find('"', start) - start);
        };
        const std::string nonce = nonceOf(DigestAuth::challenge(realm, false));
        QVERIFY(nonce != nonceOf(DigestAuth::challenge(realm, false)));
        // The response follows the digest scheme with qop=auth: MD5 over HA1, nonce, count, client
        // nonce, qop and HA2, joined by colons. The uri goes into both the header and HA2, so an
        // answer for another path is consistent in itself and can be turned down only by comparing
        // it with the request.
        const auto header = [&](const std::string &password, const std::string &uri, const std::string &count) {
            const std::string ha1 = DigestAuth::md5Hex(std::string(kUser) + ":" + realm + ":" + password);
            const std::string ha2 = DigestAuth::md5Hex("POST:" + uri);
            const std::string response = DigestAuth::md5Hex(ha1 + ":" + nonce + ":" + count + ":c0ffee:auth:" + ha2);
            return "Digest username=\"" + std::string(kUser) + "\", realm=\"" + realm + "\", nonce=\"" + nonce
                + "\", uri=\"" + uri + "\", qop=auth, nc=" + count + ", cnonce=\"c0ffee\", response=\"" + response
                + "\"";
        };
        // The lookup callback fills in the password and tells by its return value whether the name
        // is known. Method and path stay the same for all calls; what varies is the header text.
        const auto check = [&](const std::string &authorization) {
            std::string user;
            return DigestAuth::check(
                authorization, "POST", "/ovrin/v1/login", realm, false,
                [](const std::string &name, std::string &password) {
                    password = kPassword;
                    return name == kUser;
                },
                user);
        };
        // Uses count 00000001, as the next check does, yet the good answer further down is
        // accepted with that same count. A refused answer must therefore not use up its count.
        QVERIFY(check(header("wrong", "/ovrin/v1/login", "00000001")) == DigestAuth::Result::WrongPassword);
        // An answer made for another request does not open this one.
        QVERIFY(check(header(kPassword, "/ovrin/v1/other", "00000001")) == DigestAuth::Result::Malformed);
        const std::string good = header(kPassword, "/ovrin/v1/login", "00000001");
        QVERIFY(check(good) == DigestAuth::Result::Ok);
        // The same answer again is a replay; the next count of the same client is not.
        QVERIFY(check(good) == DigestAuth::Result::Stale);
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "00000002")) == DigestAuth::Result::Ok);
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "00000002")) == DigestAuth::Result::Stale);
        // The x is no hexadecimal digit, so the count cannot be read at all: the result is
        // Malformed, not Stale as for a count already used.
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "0000000x")) == DigestAuth::Result::Malformed);
    }

    // Writes a name and a password into two kinds of record through the client library, then reads
    // both records back through the control interface. The names must appear in the hex dump and
    // the passwords must not.
    void controlHidesSecrets()
    {
        const char *const address = "127.0.78.4";
        const int userId = login(address);
        QVERIFY(userId >= 0);
        auto block = std::make_unique<OVRIN_IPPARACFG>();
        // The whole block is read first and written back with one slot changed, so the other slots
        // keep what the device holds. The accounts below are handled the same way.
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(*block), nullptr));
        OVRIN_IPDEVINFO &slot = block->devices[5];
        slot.enable = 1;
        std::strcpy(slot.ipv4Address, "127.0.250.10");
        std::strcpy(slot.userName, "camuser");
        std::strcpy(slot.password, "Cam-Secret9");
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        auto users = std::make_unique<OVRIN_USERCFG>();
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_USERCFG, 1, users.get(), sizeof(*users), nullptr));
        std::strcpy(users->users[1].name, "operator");
        std::strcpy(users->users[1].password, "Usr-Secret7");
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_USERCFG, 1, users.get(), sizeof(*users)));
        QVERIFY(OVRIN_Logout(userId));

        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(m_simulator.controlPort()) + "/devices/"
            + address + "/records?command=";
        const int handle = OVRIXWEB_Create();
        // A failed request gives an empty array. The search for the user name then fails first, so
        // a missing reply cannot pass as one that hides the password.
        const auto shown = [&](int command) {
            const QByteArray url = base + QByteArray::number(command);
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = OVRIXWEB_GET;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) && exchange.status == 200
                ? QByteArray(exchange.reply, int(exchange.replyLength))
                : QByteArray();
        };
        const QByteArray ipChannels = shown(OVRIN_GET_IPPARACFG);
        // Finding the user name shows that text in the record does turn up in this hex form;
        // without that, the absence of the password on the next line would prove nothing.
        QVERIFY(ipChannels.contains(QByteArray("camuser").toHex()));
        QVERIFY(!ipChannels.contains(QByteArray("Cam-Secret9").toHex()));
        const QByteArray accounts = shown(OVRIN_GET_USERCFG);
        QVERIFY(accounts.contains(QByteArray("operator").toHex()));
        QVERIFY(!accounts.contains(QByteArray("Usr-Secret7").toHex()));
        OVRIXWEB_Destroy(handle);
    }

    // Each row sends one unusable request to a path below a device and names the HTTP status
    // expected. The rows go from JSON of the wrong type at the top, through wrong types inside an
    // object, to text that is no JSON and to missing query parameters.
    void controlInterfaceBadInput_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("record list") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT) << QByteArray("[1]")
                                     << 400;
        QTest::newRow("record text") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                     << QByteArray("\"00ff\"") << 400;
        QTest::newRow("record hex number")
            << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT) << QByteArray("{\"hex\": 5}") << 400;
        QTest::newRow("record hex object")
            << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT) << QByteArray("{\"hex\": {}}") << 400;
        // Three hex digits do not make whole bytes, though each digit is valid by itself.
        QTest::newRow("record odd hex") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                        << QByteArray("{\"hex\": \"abc\"}") << 400;
        QTest::newRow("record no command") << QByteArray("/records") << int(OVRIXWEB_GET) << QByteArray() << 400;
        QTest::newRow("faults list") << QByteArray("/faults") << int(OVRIXWEB_PUT) << QByteArray("[true]") << 400;
        QTest::newRow("faults wrong type")
            << QByteArray("/faults") << int(OVRIXWEB_PUT) << QByteArray("{\"refuseCommands\": {\"a\": 1}}") << 400;
        QTest::newRow("faults not JSON") << QByteArray("/faults") << int(OVRIXWEB_PUT) << QByteArray("{") << 400;
        // A thousand lists inside each other are balanced JSON and try how deep the reader goes.
        // The request must end in a 400 like the others and leave the process running, which the
        // test checks afterwards.
        QTest::newRow("faults nested 1,000 deep")
            << QByteArray("/faults") << int(OVRIXWEB_PUT)
            << "{\"refuseCommands\":" + QByteArray(1000, '[') + QByteArray(1000, ']') + "}" << 400;
        QTest::newRow("documents no path") << QByteArray("/documents") << int(OVRIXWEB_GET) << QByteArray() << 400;
    }

    void controlInterfaceBadInput()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, method);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(m_simulator.controlPort());
        const int handle = OVRIXWEB_Create();
        // Gives the HTTP status, or -1 when the exchange itself fails, so a simulator that dropped
        // the connection is told apart from one that answered with another status.
        const auto call = [&](const QByteArray &url, uint8_t verb, const QByteArray &content) {
            if (!content.isEmpty())
                OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_BODY, nullptr, 0, content.constData(),
                                  uint32_t(content.size()));
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = verb;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) ? int(exchange.status) : -1;
        };
        QCOMPARE(call(base + "/devices/127.0.78.8" + path, uint8_t(method), body), status);
        // The simulator is still up and the device unchanged.
        QCOMPARE(call(base + "/devices", OVRIXWEB_GET, QByteArray()), 200);
        OVRIXWEB_Destroy(handle);
        // A fresh login and a read of the device configuration go through the device's own
        // protocol, where the requests above went through the control interface.
        const int userId = login("127.0.78.8");
        QVERIFY(userId >= 0);
        OVRIN_DEVICECFG config;
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Tells two outcomes apart. A control endpoint beyond loopback makes start fail, whereas a
    // device address beyond loopback lets start succeed and is reported in portFailures, so one
    // such device does not keep the others from running.
    void loopbackOnly()
    {
        devsim::Simulator outside;
        outside.setControlEndpoint("0.0.0.0", 0);
        std::string error;
        QVERIFY(!outside.start(1, error));
        QVERIFY2(error.find("not a loopback address") != std::string::npos, error.c_str());
        devsim::Simulator mixed;
        mixed.addDevices({entry("127.0.79.3", "camera"), entry("0.0.0.0", "camera")});
        mixed.setControlEndpoint("127.0.0.1", -1);
        QVERIFY2(mixed.start(1, error), error.c_str());
        QCOMPARE(mixed.portFailures().size(), size_t(5)); // SDK, HTTP, RTSP, telnet and discovery port
        QVERIFY(mixed.portFailures().front().find("not a loopback address") != std::string::npos);
        QVERIFY(mixed.portFailures().at(2).find("RTSP port") == 0);
        QVERIFY(mixed.portFailures().at(3).find("telnet port") == 0);
        QVERIFY2(mixed.portFailures().at(4).find("discovery port") != std::string::npos,
                 mixed.portFailures().at(4).c_str());
        mixed.stop();
    }

    // Starves the process of file descriptors while clients wait, and measures that the simulator
    // does not spin on accept. Simulator and clients share one process, so the limit hits both,
    // and the processor time of the process includes the simulator's threads.
    void acceptUnderFileLimit()
    {
        devsim::Simulator simulator;
        simulator.addDevices({entry("127.0.79.2", "camera")});
        simulator.setControlEndpoint("127.0.0.1", -1);
        std::string error;
        QVERIFY2(simulator.start(1, error), error.c_str());
        const uint16_t port = simulator.device("127.0.79.2")->sdkPort();
        // The count also takes in the two dot entries and the descriptor of the directory itself,
        // so it is three too high. With descriptors 0 to 19 in use it gives 23, the limit becomes
        // 31, and 11 descriptors remain for the clients.
        int openFiles = 0;
        if (DIR *dir = opendir("/proc/self/fd")) {
            while (readdir(dir))
                ++openFiles;
            closedir(dir);
        }
        rlimit original{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &original), 0);
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again without privileges.
        rlimit low = original;
        low.rlim_cur = static_cast<rlim_t>(openFiles + 8);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        // Clients take every descriptor left, so the simulator cannot accept them.
        std::vector<int> clients;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.79.2", &address.sin_addr);
        // Ends when socket() finds no descriptor left. The result of connect is not needed: the
        // kernel completes handshakes into the listen backlog by itself, so clients can be pending
        // without the simulator having accepted them.
        for (;;) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                break;
            clients.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        }
        // RUSAGE_SELF adds up all threads of the process. A thread retrying accept without pause
        // would use close to the whole 400 ms waited here, well above the 150 ms allowed below.
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        QTest::qWait(400);
        getrusage(RUSAGE_SELF, &after);
        // Descriptors and limit are given back before the time is checked, because a failing
        // QVERIFY leaves the function at once and would hand the low limit on to the tests that
        // follow.
        for (int fd : clients)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &original);
        // User and system time together in microseconds: 200000 of user time and 50000 of system
        // time give 250000. The LL factor makes the sum 64 bits wide at least.
        const auto micros = [](const rusage &usage) {
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
                + usage.ru_stime.tv_usec;
        };
        // Waiting for a descriptor costs next to no processor time.
        QVERIFY2(micros(after) - micros(before) < 150000, qPrintable(QString::number(micros(after) - micros(before))));
        // Once descriptors are free again, the device is reachable.
        const int userId = OVRIN_Login_V30("127.0.79.2", port, kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        QVERIFY(OVRIN_Logout(userId));
        simulator.stop();
    }

    // Each row pairs a fault with the change that takes it back. An error of 0 stands for success,
    // writeError applies to both ways of writing, and minMs is the least time the login has to
    // take.
    void injectedFaults_data()
    {
        QTest::addColumn<QByteArray>("faults");
        QTest::addColumn<QByteArray>("cleared");
        QTest::addColumn<int>("loginError");
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("minMs");
        QTest::newRow("slow") << QByteArray("{\"slowMs\": 300}") << QByteArray("{\"slowMs\": 0}") << 0 << 0 << 300;
        // The login ends with the time-out error, before the delayed answer comes, so its minimum
        // is below the 2500 ms of the fault.
        QTest::newRow("slower than the time-out") << QByteArray("{\"slowMs\": 2500}") << QByteArray("{\"slowMs\": 0}")
                                                  << int(OVRIN_ERROR_TIMEOUT) << 0 << 1000;
        QTest::newRow("every write fails")
            << QByteArray("{\"failAllWrites\": true}") << QByteArray("{\"failAllWrites\": false}") << 0
            << int(OVRIN_ERROR_OPERATION_FAILED) << 0;
        QTest::newRow("locked out") << QByteArray("{\"lockedOut\": true}") << QByteArray("{\"lockedOut\": false}")
                                    << int(OVRIN_ERROR_USER_LOCKED) << 0 << 0;
    }

    // Sets the fault, times a login, tries both ways of writing if the login worked, then clears
    // the fault and logs in again to show that nothing of it remains.
    void injectedFaults()
    {
        QFETCH(QByteArray, faults);
        QFETCH(QByteArray, cleared);
        QFETCH(int, loginError);
        QFETCH(int, writeError);
        QFETCH(int, minMs);
        const char *const address = "127.0.78.5"; // a camera: channel 1 exists
        setFaults(address, faults.constData());
        QElapsedTimer timer;
        timer.start();
        const int userId = login(address);
        const qint64 elapsed = timer.elapsed();
        // The last error is read only after a failed login, so a value left over from an earlier
        // call cannot disturb the rows that succeed.
        QCOMPARE(userId < 0 ? OVRIN_GetLastError() : 0, loginError);
        QVERIFY2(elapsed >= minMs && elapsed < TestTime::bound(3000), qPrintable(QString::number(elapsed)));
        // Rows that expect a login error end up here with a negative userId and skip the writes;
        // their writeError is not looked at.
        if (userId >= 0) {
            TestChannelRecord record{};
            // Reading must work in every row that gets this far, also when all writes fail. The
            // record just read is written back as it is, so a successful write leaves the shared
            // camera's values alone.
            QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
            const bool written = OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record));
            QCOMPARE(written ? 0 : OVRIN_GetLastError(), writeError);
            std::string reply;
            // The same fault has to reach the text-based commands too, hence a second write by
            // that way with the same error expected.
            const bool put = ordal(userId, "PUT /ORDAL/Test/Integrate\r\n",
                                   "<Integrate><CGI><enable>true</enable></CGI></Integrate>", reply);
            QCOMPARE(put ? 0 : OVRIN_GetLastError(), writeError);
            QVERIFY(OVRIN_Logout(userId));
        }
        setFaults(address, cleared.constData());
        const int again = login(address);
        QVERIFY(again >= 0);
        QVERIFY(OVRIN_Logout(again));
    }

    // Replies are compared byte for byte, so the rows also hold the order of the header lines and
    // the blank line at the end.
    void connectionCheckPorts_data()
    {
        QTest::addColumn<bool>("rtsp");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("RTSP options") << true << QByteArray("OPTIONS rtsp://127.0.77.1/ RTSP/1.0\r\nCSeq: 7\r\n\r\n")
                                      << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 7\r\nPublic: OPTIONS\r\n"
                                                    "Server: corvex-devsim\r\n\r\n");
        // The request spells the header in lower case and the reply still carries its number, as
        // header names do not depend on case. A method other than OPTIONS gets 501 and no Public
        // line.
        QTest::newRow("RTSP other method")
            << true << QByteArray("DESCRIBE rtsp://127.0.77.1/ RTSP/1.0\r\ncseq: 8\r\n\r\n")
            << QByteArray("RTSP/1.0 501 Not Implemented\r\nCSeq: 8\r\n"
                          "Server: corvex-devsim\r\n\r\n");
        // 1x does not read as a number, so the reply leaves the CSeq line out instead of echoing
        // the text; the request itself is still answered with 200.
        QTest::newRow("RTSP sequence not a number")
            << true << QByteArray("OPTIONS * RTSP/1.0\r\nCSeq: 1x\r\n\r\n")
            << QByteArray("RTSP/1.0 200 OK\r\nPublic: OPTIONS\r\nServer: corvex-devsim\r\n\r\n");
        // Sends nothing and expects nothing: for this port it is enough that the connection opens.
        QTest::newRow("port 23") << false << QByteArray() << QByteArray();
    }

    void connectionCheckPorts()
    {
        QFETCH(bool, rtsp);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        // The rtsp flag of the row picks the port, so the steps below run unchanged for both
        // kinds. The number is asked of the device, not assumed.
        const auto portOf = [this, rtsp](const char *address) {
            return rtsp ? device(address)->rtspPort() : device(address)->telnetPort();
        };
        QVERIFY(portOf("127.0.77.1") != 0);
        QByteArray got;
        QVERIFY(talk("127.0.77.1", portOf("127.0.77.1"), request, got));
        QCOMPARE(got, reply);
        // Offline from the start, then at run time and back: connects are refused while offline, from the moment
        // the change returns.
        QVERIFY(portOf("127.0.77.6") != 0);
        // The device has a port number although it is offline, so it is the connect that is
        // refused; the test does not merely lack a port to try.
        QVERIFY(!connects("127.0.77.6", portOf("127.0.77.6")));
        const char *const address = "127.0.78.7";
        QVERIFY(connects(address, portOf(address)));
        // Going offline and back is repeated because a listener that closed or opened slightly
        // after the change was answered could slip through a single round.
        for (int round = 0; round < 20; ++round) {
            setFaults(address, "{\"offline\": true}");
            QVERIFY(!connects(address, portOf(address)));
            setFaults(address, "{\"offline\": false}");
            QVERIFY(connects(address, portOf(address)));
        }
    }

    // Each row is the text of a whole fleet file, and valid tells whether reader and member check
    // together accept it. The address is often just "a", which both let pass, so these rows test
    // the other members and not the address.
    void fleetFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        // What the reader says: a refusal whole, or of a fleet it takes a text of its first device's report; empty:
        // not looked at.
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("minimal") << QByteArray("{\"devices\": [{\"address\": \"127.0.9.1\"}]}") << true << QByteArray();
        QTest::newRow("not json") << QByteArray("{devices") << false << QByteArray();
        QTest::newRow("no address") << QByteArray("{\"devices\": [{\"kind\": \"camera\"}]}") << false << QByteArray();
        QTest::newRow("unknown kind") << QByteArray("{\"devices\": [{\"address\": \"a\", \"kind\": \"toaster\"}]}")
                                      << false << QByteArray();
        QTest::newRow("bad version") << QByteArray("{\"devices\": [{\"address\": \"a\", \"firmwareVersion\": \"5\"}]}")
                                     << false << QByteArray();
        QTest::newRow("type name too long")
            << QByteArray("{\"devices\": [{\"address\": \"a\", \"typeName\": \"123456789012345678901234\"}]}") << false
            << QByteArray();
        QTest::newRow("duplicate") << QByteArray("{\"devices\": [{\"address\": \"a\"}, {\"address\": \"a\"}]}") << false
                                   << QByteArray();
        // 0 is accepted as a port here, while 70000 in the next row is above 65535 and refused.
        QTest::newRow("ports") << QByteArray(
            "{\"devices\": [{\"address\": \"a\", \"rtspPort\": 0, \"telnetPort\": 2323}]}")
                               << true << QByteArray();
        QTest::newRow("port out of range")
            << QByteArray("{\"devices\": [{\"address\": \"a\", \"rtspPort\": 70000}]}") << false << QByteArray();
        // An unfinished text: each row adds the value of packages and the closing brace of the
        // whole object.
        const QByteArray device = "{\"devices\": [{\"address\": \"a\"}], \"packages\": ";
        QTest::newRow("package") << device
                + "[{\"firmwareCode\": \"C1\", \"qualifier\": \"123456789\", "
                  "\"version\": \"V5.5.0\", \"packageUrl\": \"https://127.0.0.1/p.dav\"}]}"
                                 << true << QByteArray();
        QTest::newRow("packages not a list") << device + "{}}" << false << QByteArray();
        QTest::newRow("package without address")
            << device + "[{\"firmwareCode\": \"C1\", \"version\": \"V1.0\"}]}" << false << QByteArray();
        QTest::newRow("version with colon") << device
                + "[{\"firmwareCode\": \"C1\", \"version\": \"V1:2\", "
                  "\"packageUrl\": \"https://h/p\"}]}"
                                            << false << QByteArray();
        QTest::newRow("address with comma") << device
                + "[{\"firmwareCode\": \"C1\", \"version\": \"V1.0\", "
                  "\"packageUrl\": \"https://h/a,b\"}]}"
                                            << false << QByteArray();
        // Version and address differ between the two, so what counts as a duplicate is the
        // firmware code with its qualifier, absent in both. The message counts from 0 and names
        // the second package.
        QTest::newRow("package twice") << device
                + "[{\"firmwareCode\": \"C1\", \"version\": \"V1.0\", \"packageUrl\": \"u\"}, "
                  "{\"firmwareCode\": \"C1\", \"version\": \"V2.0\", \"packageUrl\": \"v\"}]}"
                                       << false << QByteArray("package 1: firmware code and qualifier listed twice");
        QTest::newRow("package version that does not read")
            << device + "[{\"firmwareCode\": \"C1\", \"version\": \"5.5.0\", \"packageUrl\": \"u\"}]}" << false
            << QByteArray("package 0: member \"version\" must read like V5.4.5 or V3.2");
        QTest::newRow("used above slots")
            << QByteArray("{\"devices\": [{\"address\": \"a\", \"ipChannels\": 2, \"ipChannelsUsed\": 3}]}") << false
            << QByteArray();
        // The three numbers nest: off line within used, used within slots. Here 1 of 3 of 4 fits;
        // the row above has 3 used of 2 slots, and the row below 2 off line of 1 used.
        QTest::newRow("off line within used") << QByteArray("{\"devices\": [{\"address\": \"a\", \"ipChannels\": 4, "
                                                            "\"ipChannelsUsed\": 3, \"ipChannelsOffline\": 1}]}")
                                              << true << QByteArray();
        QTest::newRow("off line above used") << QByteArray("{\"devices\": [{\"address\": \"a\", \"ipChannels\": 4, "
                                                           "\"ipChannelsUsed\": 1, \"ipChannelsOffline\": 2}]}")
                                             << false << QByteArray();
        // Wraps the given members into a fleet of one device. They follow the comma after the
        // address, so at least one member has to be given.
        const auto one = [](const char *members) {
            return QByteArray("{\"devices\": [{\"address\": \"a\", ") + members + "}]}";
        };
        QTest::newRow("word as hex text") << one("\"versionWord\": \"0x05040005\"") << true << QByteArray();
        // Refused rather than read one way or the other: 010 is 8 in octal and 10 in decimal.
        QTest::newRow("word in octal") << one("\"versionWord\": \"010\"") << false << QByteArray();
        QTest::newRow("word hex without digits") << one("\"buildWord\": \"0x\"") << false << QByteArray();
        // 4294967296 is 2^32, one more than the largest 32-bit value.
        QTest::newRow("word past 32 bits") << one("\"platformWord\": \"4294967296\"") << false << QByteArray();
        QTest::newRow("word with blank") << one("\"platformWord\": \" 5\"") << false << QByteArray();
        // 4294967301 is 2^32 + 5. Cut to 32 bits it would be 5, and the version would pass as
        // V5.4.5.
        QTest::newRow("version part past 32 bits")
            << one("\"firmwareVersion\": \"V4294967301.4.5\"") << false << QByteArray();
        QTest::newRow("version part with leading zero")
            << one("\"firmwareVersion\": \"V5.04.5\"") << false << QByteArray();
        // Six characters like a real build, in three pairs that a lenient number reader would take
        // as 1, 1 and 1; only digits may stand there.
        QTest::newRow("build with signs") << one("\"firmwareBuild\": \"+1+1+1\"") << false << QByteArray();
        // Versions, words and builds as the device then serves them.
        QTest::newRow("three-part version")
            << one("\"firmwareVersion\": \"V4.30.85\"") << true << QByteArray("\"versionWord\":\"0x041e0055\"");
        // A three-part version puts its first part in the top byte, the second in the next and the
        // third in the low 16 bits: V4.30.85 above gives 04, 1e, 0055. From V0.1.2 that would make
        // 0x00010002, the same word as the two-part V1.2, so a leading 0 is refused.
        QTest::newRow("three-part version from 0") << one("\"firmwareVersion\": \"V0.1.2\"") << false << QByteArray();
        // Two parts leave the top byte zero: 255 fills the second byte and 65535 the low 16 bits.
        // These are the largest values that fit.
        QTest::newRow("two-part version")
            << one("\"firmwareVersion\": \"V255.65535\"") << true << QByteArray("\"versionWord\":\"0x00ffffff\"");
        // 256 would spill into the top byte and give 0x01000003, which reads as the three-part
        // V1.0.3.
        QTest::newRow("two-part version past 255")
            << one("\"firmwareVersion\": \"V256.3\"") << false
            << QByteArray("device 0 (a): member \"firmwareVersion\" must read like V5.4.5 or V3.2");
        // Either case is accepted on input; the report writes the word in lower case with all
        // eight digits.
        QTest::newRow("word in upper-case hex")
            << one("\"buildWord\": \"0x00AbCd12\"") << true << QByteArray("\"buildWord\":\"0x00abcd12\"");
        // The ninth digit needs a 33rd bit. Dropping it would turn the word into 0x00a1b2c3
        // without notice.
        QTest::newRow("word of nine hex digits") << one("\"platformWord\": \"0x100a1b2c3\"") << false << QByteArray();
        // Year, month and day take one byte each below a zero byte: 23 is 0x17, 12 is 0x0c and 31
        // is 0x1f. The pairs are decimal, which is why the next row with a hex digit is refused.
        QTest::newRow("build") << one("\"firmwareBuild\": \"231231\"") << true
                               << QByteArray("\"buildWord\":\"0x00170c1f\"");
        QTest::newRow("build with a hex digit") << one("\"firmwareBuild\": \"0a0101\"") << false << QByteArray();
        QTest::newRow("build of month 00") << one("\"firmwareBuild\": \"220001\"") << false << QByteArray();
        // Members the device itself must be able to carry out: checked before the simulator opens anything.
        QTest::newRow("state of the camera's channel")
            << one("\"stateCheck\": {\"signalLost\": [1], \"bitRates\": {\"1\": 512}}") << true << QByteArray();
        // Every refusal of the state check in one wording, whichever check finds it.
        const auto stateRefusal = [](const char *what) { return QByteArray("device 0 (a): stateCheck: ") + what; };
        // A camera without further members has channel 1 alone, so 2 is the nearest number it
        // lacks.
        QTest::newRow("state of a channel the camera lacks")
            << one("\"stateCheck\": {\"signalLost\": [2]}") << false << stateRefusal("the device has no channel 2");
        QTest::newRow("bit rate of a channel the camera lacks")
            << one("\"stateCheck\": {\"bitRates\": {\"33\": 512}}") << false
            << stateRefusal("the device has no channel 33");
        // JSON keys are text, so a channel gets exactly one spelling. Otherwise "1" and "01" could
        // name the same channel twice in one object.
        QTest::newRow("state channel key with leading zero")
            << one("\"stateCheck\": {\"bitRates\": {\"01\": 512}}") << false
            << stateRefusal("\"bitRates\" names \"01\", which is no channel number");
        QTest::newRow("state channel key 0") << one("\"stateCheck\": {\"bitRates\": {\"0\": 512}}") << false
                                             << stateRefusal("\"bitRates\" names \"0\", which is no channel number");
        QTest::newRow("state channel key -1") << one("\"stateCheck\": {\"clients\": {\"-1\": []}}") << false
                                              << stateRefusal("\"clients\" names \"-1\", which is no channel number");
        QTest::newRow("bit rate that is no number")
            << one("\"stateCheck\": {\"bitRates\": {\"1\": \"fast\"}}") << false
            << stateRefusal("\"bitRates\" of channel 1 must be an integer (bits per second)");
        QTest::newRow("state check that is no object")
            << one("\"stateCheck\": []") << false << stateRefusal("must be an object");
        // 4294967297 is 2^32 + 1 and would wrap to channel 1, which the camera has, so the mistake
        // would go unseen.
        QTest::newRow("state channel key past 32 bits")
            << one("\"stateCheck\": {\"clients\": {\"4294967297\": []}}") << false << QByteArray();
        // IP channels count from 33: two used slots give 33 and 34, so 34 is accepted here and 35
        // in the next row is not.
        QTest::newRow("state of a recorder's IP channel")
            << one("\"kind\": \"recorder\", \"ipChannelsUsed\": 2, \"stateCheck\": {\"notRecording\": [34]}") << true
            << QByteArray();
        QTest::newRow("state of an IP slot not used")
            << one("\"kind\": \"recorder\", \"ipChannelsUsed\": 2, \"stateCheck\": {\"notRecording\": [35]}") << false
            << QByteArray();
        // A port may be given by number or by name, also mixed in one list, as long as the device
        // has it. 8001 in the next row belongs to none of its ports.
        QTest::newRow("closed ports the device has")
            << one("\"closedPorts\": [8000, \"http\", 23]") << true << QByteArray();
        QTest::newRow("closed port the device lacks")
            << one("\"closedPorts\": [8001]") << false
            << QByteArray("device 0 (a): closedPorts: the device has no port 8001");
        QTest::newRow("closed port number of a free port")
            << one("\"sdkPort\": 0, \"closedPorts\": [554]") << false << QByteArray();
        QTest::newRow("boot loader") << one("\"bootLoaderTo\": \"127.0.0.1:9110\"") << true << QByteArray();
        // An empty text counts as not given, not as a malformed address.
        QTest::newRow("no boot loader, as an empty text") << one("\"bootLoaderTo\": \"\"") << true << QByteArray();
        QTest::newRow("boot loader port with leading zero")
            << one("\"bootLoaderTo\": \"127.0.0.1:025499\"") << false << QByteArray();
        // 65537 cut to 16 bits would be port 1, so the range has to be checked before the value is
        // narrowed.
        QTest::newRow("boot loader port past 65535")
            << one("\"bootLoaderTo\": \"127.0.0.1:65537\"") << false << QByteArray();
        QTest::newRow("boot loader port 0") << one("\"bootLoaderTo\": \"127.0.0.1:0\"") << false << QByteArray();
        QTest::newRow("boot loader without port") << one("\"bootLoaderTo\": \"127.0.0.1\"") << false << QByteArray();
        // Address and port are well formed; the refusal is for leaving loopback, and the message
        // states the whole rule for the member.
        QTest::newRow("boot loader beyond loopback")
            << one("\"bootLoaderTo\": \"192.0.2.1:9110\"") << false
            << QByteArray(
                   "device 0 (a): member \"bootLoaderTo\" must be a loopback address:port (a port from 1 to 65535)");
    }

    // Read, then checked as the simulator checks every device before it opens anything.
    void fleetFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        QFETCH(QByteArray, said);
        std::vector<devsim::FleetEntry> devices;
        std::string error;
        bool accepted = devsim::parseFleet(json.toStdString(), devices, error);
        // Stops at the first device refused, so error keeps the text about that one. When
        // parseFleet refuses, the loop does not run and its message stays without the device
        // prefix.
        for (size_t index = 0; accepted && index < devices.size(); ++index) {
            accepted = devsim::checkAreaMembers(devices[index], error);
            // Named as the simulator names the device it refuses.
            if (!accepted)
                error = "device " + std::to_string(index) + " (" + devices[index].address + "): " + error;
        }
        QVERIFY2(accepted == valid, error.c_str());
        // Ties the text to the outcome: a refusal must give a reason, and an accepted fleet must
        // leave error empty.
        QCOMPARE(error.empty(), valid);
        if (said.isEmpty())
            return;
        // A refusal is compared as a whole, wording included. For an accepted fleet the expected
        // text is looked for as a part of the first device's report.
        if (!accepted) {
            QCOMPARE(QByteArray::fromStdString(error), said);
            return;
        }
        // The rows give members without blanks round the colon, so the report is written in the
        // same compact form before it is searched.
        Json::StreamWriterBuilder compact;
        compact["indentation"] = "";
        const QByteArray report = QByteArray::fromStdString(Json::writeString(compact, devices.front().toJson()));
        QVERIFY2(report.contains(said), report.constData());
    }

    // One member a device cannot carry out refuses the whole fleet, naming device and member, and opens nothing;
    // with the slip put right the same simulator starts.
    void slipRefusesFleet()
    {
        devsim::Simulator simulator;
        devsim::FleetEntry slip = entry("127.0.79.5", "camera");
        // A camera has no channel 2, so this is the slip. The closed port below is valid and comes
        // into play once the simulator runs.
        slip.areaMembers["stateCheck"]["signalLost"].append(2);
        slip.areaMembers["closedPorts"].append("http");
        // The device without a slip comes first on purpose: a simulator that opened each device
        // right after checking it would already have ports open when it reached the second.
        simulator.addDevices({entry("127.0.79.4", "camera"), slip});
        simulator.setControlEndpoint("127.0.0.1", 0);
        std::string error;
        QVERIFY(!simulator.start(1, error));
        QVERIFY2(error.find("device 1 (127.0.79.5): stateCheck") == 0, error.c_str());
        QVERIFY(simulator.portFailures().empty());
        // Port numbers of 0 here and for each device below show that nothing was opened before the
        // refusal.
        QCOMPARE(simulator.controlPort(), uint16_t(0));
        for (const auto &device : simulator.devices()) {
            QCOMPARE(device->sdkPort(), uint16_t(0));
            QCOMPARE(device->httpPort(), uint16_t(0));
        }
        // The simulator holds its own copy of the entry, so the member is removed there; a change
        // to slip would not reach it.
        simulator.device("127.0.79.5")->state().entry().areaMembers.removeMember("stateCheck");
        QVERIFY2(simulator.start(1, error), error.c_str());
        QVERIFY(simulator.portFailures().empty());
        devsim::Device *fixed = simulator.device("127.0.79.5");
        const int userId = OVRIN_Login_V30("127.0.79.5", fixed->sdkPort(), kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        QVERIFY(OVRIN_Logout(userId));
        // A closed port keeps its number but refuses connects, while the login above shows that
        // the rest of the device works.
        QVERIFY(fixed->httpPort() != 0);
        QVERIFY(!connects("127.0.79.5", fixed->httpPort()));
        simulator.stop();
    }

    // Reads the example fleets that come with the tool, so a change to the reader that no longer
    // takes them shows here. Nothing is started, and only the reader looks at the files.
    void shippedFleets()
    {
        for (const char *name : {"example.json", "demo.json"}) {
            std::vector<devsim::FleetEntry> devices;
            std::string error;
            // The source directory comes from the environment, so the variable has to be set for
            // the files to be found.
            const QByteArray path = qgetenv("CORVEX_TEST_SOURCE_DIR") + "/tools/devsim/fleets/" + name;
            QVERIFY2(devsim::parseFleetFile(path.toStdString(), devices, error), error.c_str());
            QVERIFY(!devices.empty());
        }
    }
};

QTEST_GUILESS_MAIN(TestDeviceDevsimFleet)
#include "tst_device_devsim_fleet.moc"
