// The device SDK and the HTTP client against replies a real peer may send: folded header lines, a fold with nothing
// before it, after earlier exchanges that left a connection open. Each call ends in a correct parse or a clean error,
// and the connection of a login is kept between its calls.

#include <Ovrin.h>
#include <Ovrix.h>

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct PeerRequest {
    std::string line;  // "POST /ovrin/v1/login HTTP/1.1"
    std::string head;  // all header lines
    int connection = 0;
};

// A loopback HTTP/1.1 peer that keeps each connection open and answers every request with the bytes a handler
// chooses; one thread per connection, so several clients can be served at once.
class KeepAlivePeer
{
public:
    using Handler = std::function<std::string(const PeerRequest &request)>;

    explicit KeepAlivePeer(Handler handler) : m_handler(std::move(handler))
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
            || ::listen(m_listener, 64) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }
    ~KeepAlivePeer()
    {
        m_stop = true;
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (std::thread &thread : m_connections)
            thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }
    uint16_t port() const { return m_port; }
    int connectionCount() const { return m_connectionCount; }
    std::vector<PeerRequest> requests() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    void acceptLoop()
    {
        while (!m_stop) {
            pollfd wait{m_listener, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            const int number = ++m_connectionCount;
            m_connections.emplace_back([this, connection, number] { serve(connection, number); });
        }
    }
    void serve(int connection, int number)
    {
        std::string buffer;
        PeerRequest request;
        request.connection = number;
        while (readRequest(connection, buffer, request)) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(request);
            }
            const std::string reply = m_handler(request);
            if (!sendAll(connection, reply) || reply.find("Connection: close") != std::string::npos)
                break;
        }
        ::close(connection);
    }
    // Reads one request (head and announced body) from the connection; false when it closes or the peer stops.
    bool readRequest(int connection, std::string &buffer, PeerRequest &request)
    {
        size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!receive(connection, buffer))
                return false;
        }
        const std::string head = buffer.substr(0, headEnd + 2);
        size_t bodyLength = 0;
        const size_t field = head.find("Content-Length: ");
        if (field != std::string::npos)
            bodyLength = std::strtoul(head.c_str() + field + 16, nullptr, 10);
        while (buffer.size() < headEnd + 4 + bodyLength) {
            if (!receive(connection, buffer))
                return false;
        }
        request.line = head.substr(0, head.find("\r\n"));
        request.head = head;
        buffer.erase(0, headEnd + 4 + bodyLength);
        return true;
    }
    bool receive(int connection, std::string &buffer)
    {
        char chunk[4096];
        while (!m_stop) {
            pollfd wait{connection, POLLIN, 0};
            if (::poll(&wait, 1, 20) <= 0)
                continue;
            const ssize_t n = ::recv(connection, chunk, sizeof(chunk), 0);
            if (n <= 0)
                return false;
            buffer.append(chunk, static_cast<size_t>(n));
            return true;
        }
        return false;
    }
    static bool sendAll(int connection, const std::string &bytes)
    {
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    Handler m_handler;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connectionCount{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_connections;  // touched by the acceptor only, joined after it
    mutable std::mutex m_mutex;
    std::vector<PeerRequest> m_requests;
};

const std::string kEmptyOk = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
// The first reply after a login in the sequence that broke a reused easy handle: a fold right after the status.
const std::string kFoldAfterStatus = "HTTP/1.1 200 OK\r\n X: y\r\nContent-Length: 0\r\n\r\n";

bool isLogin(const PeerRequest &request)
{
    return request.line.rfind("POST /ovrin/v1/login ", 0) == 0;
}

// A device's login: a digest challenge, then the session and a zeroed 344-byte device record.
std::string loginReply(const PeerRequest &request, const std::string &sessionHeader = "X-Ovrin-Session: s1\r\n")
{
    if (request.head.find("Authorization: Digest ") == std::string::npos)
        return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"r\", nonce=\"n\"\r\n"
               "Content-Length: 0\r\n\r\n";
    return "HTTP/1.1 200 OK\r\n" + sessionHeader + "Content-Length: 344\r\n\r\n" + std::string(344, '\0');
}

int login(const KeepAlivePeer &peer)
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
        KeepAlivePeer peer([&calls](const PeerRequest &request) {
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
        QTest::newRow("fold that looks like a header") << QByteArray("X-Ovrin-Error: 47\r\nX-Note: a\r\n X-Ovrin-Error: 9\r\n")
                                                       << 47;
        QTest::newRow("two folds make no number") << QByteArray("X-Ovrin-Error: 2\r\n 3\r\n")
                                                  << int(OVRIN_ERROR_BAD_REPLY);
    }
    void foldedHeaderValue()
    {
        QFETCH(QByteArray, headers);
        QFETCH(int, error);
        const std::string refusal = "HTTP/1.1 403 Forbidden\r\n" + headers.toStdString() + "Content-Length: 0\r\n\r\n";
        KeepAlivePeer peer([&refusal](const PeerRequest &request) {
            return isLogin(request) ? loginReply(request) : refusal;
        });
        const int userId = login(peer);
        QVERIFY(userId >= 0);
        QVERIFY(!OVRIN_RebootDVR(userId));
        QCOMPARE(OVRIN_GetLastError(), error);
        OVRIN_Logout(userId);
    }

    // A session token sent on a folded line is the one the next calls carry.
    void foldedSessionToken()
    {
        KeepAlivePeer peer([](const PeerRequest &request) {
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
        KeepAlivePeer peer([](const PeerRequest &request) {
            return isLogin(request) ? loginReply(request) : kEmptyOk;
        });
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

    // The HTTP client: a fold after the status line on its second exchange, then a normal third one.
    void webClientFold()
    {
        std::atomic<int> calls{0};
        KeepAlivePeer peer([&calls](const PeerRequest &) {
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
