// The device SDK and the HTTP client against replies a real peer may send: folded header lines, a fold with nothing
// before it, after earlier exchanges that left a connection open. Each call ends in a correct parse or a clean error,
// and the connection of a login is kept between its calls.

#include <Ovrin.h>
#include <Ovrix.h>

#include "LoopbackHttpPeer.h"

#include <QtTest>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using PeerRequest = LoopbackHttpPeer::Request;

const std::string kEmptyOk = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
// The first reply after a login in the sequence that broke a reused easy handle: a fold right after the status.
const std::string kFoldAfterStatus = "HTTP/1.1 200 OK\r\n X: y\r\nContent-Length: 0\r\n\r\n";

bool isLogin(const PeerRequest &request)
{
    return request.path == "/ovrin/v1/login";
}

// A device's login: a digest challenge, then the session and a zeroed 344-byte device record.
std::string loginReply(const PeerRequest &request, const std::string &sessionHeader = "X-Ovrin-Session: s1\r\n")
{
    if (request.head.find("Authorization: Digest ") == std::string::npos)
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n"
               "Content-Length: 0\r\n\r\n";
    return "HTTP/1.1 200 OK\r\n" + sessionHeader + "Content-Length: 344\r\n\r\n" + std::string(344, '\0');
}

// Further challenge parameters of about `bytes` bytes in all, each short enough for the client to read past it.
std::string challengePadding(int bytes)
{
    std::string padding;
    for (int i = 0; int(padding.size()) < bytes; ++i)
        padding += ", p" + std::to_string(i) + "=\"" + std::string(40, 'a') + "\"";
    return padding;
}

// A peer that takes the digest answer only after `staleAnswers` fresh nonces marked stale (-1: never); `padding`
// bytes of other parameters come before the stale mark.
std::string staleReply(const PeerRequest &request, std::atomic<int> &answers, int staleAnswers, const std::string &ok,
                       int padding = 0)
{
    if (request.head.find("Authorization: ") == std::string::npos)
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n0\"\r\n"
               "Content-Length: 0\r\n\r\n";
    const int answer = ++answers;
    if (staleAnswers >= 0 && answer > staleAnswers)
        return ok;
    return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n" + std::to_string(answer)
        + "\"" + challengePadding(padding) + ", stale=true\r\nContent-Length: 0\r\n\r\n";
}

int login(const LoopbackHttpPeer &peer)
{
    OVRIN_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    return OVRIN_Login_V30("127.0.0.1", peer.port(), "admin", "secret", &info);
}

} // namespace

class TestDeviceReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "3000");
        QVERIFY(OVRIN_Init());
        QVERIFY(OVRIX_Init());
    }

    void cleanupTestCase()
    {
        OVRIX_Fini();
        OVRIN_Cleanup();
    }

    // The reply sequence of a device add: challenge, login, then a fold right after the status line.
    void foldAfterLogin()
    {
        std::atomic<int> calls{0};
        LoopbackHttpPeer peer([&calls](const PeerRequest &request) {
            if (isLogin(request))
                return loginReply(request);
            return ++calls == 1 ? kFoldAfterStatus : kEmptyOk;
        });
        const int userId = login(peer);
        QVERIFY2(userId >= 0, qPrintable(QString::number(OVRIN_GetLastError())));
        if (!OVRIN_RebootDVR(userId))
            QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_BAD_REPLY));
        // The login outlives the odd reply.
        QVERIFY2(OVRIN_RebootDVR(userId), qPrintable(QString::number(OVRIN_GetLastError())));
        QVERIFY(OVRIN_Logout(userId));
        QCOMPARE(calls.load(), 3);
    }

    // A header value continued on folded lines is read as one value.
    void foldedHeaderValue_data()
    {
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<int>("error");
        QTest::newRow("value on the folded line") << QByteArray("X-Ovrin-Error:\r\n 23\r\n") << 23;
        QTest::newRow("tab fold") << QByteArray("X-Ovrin-Error:\r\n\t153\r\n") << 153;
        QTest::newRow("fold of another header") << QByteArray("X-Ovrin-Error: 29\r\nX-Note: a\r\n b\r\n") << 29;
        QTest::newRow("fold that looks like a header")
            << QByteArray("X-Ovrin-Error: 47\r\nX-Note: a\r\n X-Ovrin-Error: 9\r\n") << 47;
        QTest::newRow("two folds make no number")
            << QByteArray("X-Ovrin-Error: 2\r\n 3\r\n") << int(OVRIN_ERROR_BAD_REPLY);
    }
    void foldedHeaderValue()
    {
        QFETCH(QByteArray, headers);
        QFETCH(int, error);
        const std::string refusal = "HTTP/1.1 403 Forbidden\r\n" + headers.toStdString() + "Content-Length: 0\r\n\r\n";
        LoopbackHttpPeer peer(
            [&refusal](const PeerRequest &request) { return isLogin(request) ? loginReply(request) : refusal; });
        const int userId = login(peer);
        QVERIFY(userId >= 0);
        QVERIFY(!OVRIN_RebootDVR(userId));
        QCOMPARE(OVRIN_GetLastError(), error);
        OVRIN_Logout(userId);
    }

    // A session token sent on a folded line is the one the next calls carry.
    void foldedSessionToken()
    {
        LoopbackHttpPeer peer([](const PeerRequest &request) {
            return isLogin(request) ? loginReply(request, "X-Ovrin-Session:\r\n t-42\r\n") : kEmptyOk;
        });
        const int userId = login(peer);
        QVERIFY(userId >= 0);
        QVERIFY(OVRIN_RebootDVR(userId));
        QVERIFY(OVRIN_Logout(userId));
        const std::vector<PeerRequest> requests = peer.requests();
        QVERIFY(!requests.empty());
        QVERIFY2(requests.back().head.find("X-Ovrin-Session: t-42\r\n") != std::string::npos,
                 requests.back().head.c_str());
    }

    // Every call of a login travels on the login's one connection, also with many logins on many threads.
    void connectionKeptPerLogin()
    {
        LoopbackHttpPeer peer(
            [](const PeerRequest &request) { return isLogin(request) ? loginReply(request) : kEmptyOk; });
        constexpr int kThreads = 8;
        constexpr int kCalls = 20;
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&peer, &failures] {
                const int userId = login(peer);
                if (userId < 0) {
                    ++failures;
                    return;
                }
                for (int i = 0; i < kCalls; ++i) {
                    if (!OVRIN_RebootDVR(userId))
                        ++failures;
                }
                if (!OVRIN_Logout(userId))
                    ++failures;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(int(peer.requests().size()), kThreads * (2 + kCalls + 1));
        QCOMPARE(peer.connectionCount(), kThreads);
    }

    // Digest with a peer that calls every answer stale: both clients give up after five requests at most with the
    // receive error, wherever the stale mark stands in the challenge line; a single stale nonce is still answered
    // and the call goes through.
    void digestStaleNonce_data()
    {
        QTest::addColumn<bool>("sdk");
        QTest::addColumn<int>("staleAnswers");
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("passes");
        for (const bool sdk : {true, false}) {
            const char *client = sdk ? "device SDK login" : "HTTP client";
            QTest::addRow("%s, stale for ever", client) << sdk << -1 << 0 << false;
            QTest::addRow("%s, stale for ever after 4,600 bytes", client) << sdk << -1 << 4600 << false;
            QTest::addRow("%s, stale for ever after 60,000 bytes", client) << sdk << -1 << 60000 << false;
            QTest::addRow("%s, one stale nonce", client) << sdk << 1 << 0 << true;
            QTest::addRow("%s, one stale nonce after 4,600 bytes", client) << sdk << 1 << 4600 << true;
        }
    }
    void digestStaleNonce()
    {
        QFETCH(bool, sdk);
        QFETCH(int, staleAnswers);
        QFETCH(int, padding);
        QFETCH(bool, passes);
        std::atomic<int> answers{0};
        const std::string loginOk = loginReply(PeerRequest{"", "", "Authorization: Digest x\r\n", 0});
        const std::string ok = sdk ? loginOk : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        LoopbackHttpPeer peer(
            [&](const PeerRequest &request) { return staleReply(request, answers, staleAnswers, ok, padding); });
        int error = 0;
        if (sdk) {
            const int userId = login(peer);
            error = userId >= 0 ? 0 : OVRIN_GetLastError();
            if (userId >= 0)
                OVRIN_Logout(userId);
        } else {
            const int handle = OVRIXWEB_Create();
            QVERIFY(handle >= 0);
            QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_CREDENTIALS, "admin", 5, "secret", 6));
            const std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/probe";
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.c_str();
            exchange.urlLength = static_cast<uint32_t>(url.size());
            exchange.method = OVRIXWEB_GET;
            error = OVRIXWEB_ShortLinkExchange(handle, &exchange) ? 0 : OVRIX_GetLastError();
            QVERIFY(OVRIXWEB_Destroy(handle));
        }
        const int requests = int(peer.requests().size());
        if (passes) {
            QCOMPARE(error, 0);
            QCOMPARE(answers.load(), staleAnswers + 1);
        } else {
            // The same error as before the bound: a failed receive.
            QCOMPARE(error, sdk ? int(OVRIN_ERROR_RECEIVE) : int(OVRIX_ERROR_RECEIVE));
            QVERIFY2(requests >= 3 && requests <= 5, qPrintable(QString::number(requests)));
        }
    }

    // The HTTP client: a fold after the status line on its second exchange, then a normal third one.
    void webClientFold()
    {
        std::atomic<int> calls{0};
        LoopbackHttpPeer peer([&calls](const PeerRequest &) {
            return ++calls == 2 ? kFoldAfterStatus : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        });
        const int handle = OVRIXWEB_Create();
        QVERIFY(handle >= 0);
        const std::string url = "http://127.0.0.1:" + std::to_string(peer.port()) + "/probe";
        for (int i = 1; i <= 3; ++i) {
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.c_str();
            exchange.urlLength = static_cast<uint32_t>(url.size());
            exchange.method = OVRIXWEB_GET;
            if (!OVRIXWEB_ShortLinkExchange(handle, &exchange)) {
                QCOMPARE(i, 2);
                QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_BAD_REPLY));
                continue;
            }
            QCOMPARE(exchange.status, 200u);
            if (i != 2)
                QCOMPARE(QByteArray(exchange.reply, int(exchange.replyLength)), QByteArray("ok"));
        }
        QVERIFY(OVRIXWEB_Destroy(handle));
        QCOMPARE(calls.load(), 3);
        // Short links: one connection per exchange.
        QCOMPARE(peer.connectionCount(), 3);
    }
};

QTEST_GUILESS_MAIN(TestDeviceReplies)
#include "tst_device_replies.moc"
