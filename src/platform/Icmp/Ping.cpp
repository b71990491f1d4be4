#include "Ping.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>

#include <chrono>

namespace ICMP {

namespace {

Q_LOGGING_CATEGORY(lcPing, "corvex.icmp", QtInfoMsg)

constexpr int kMinPacket = 1;
constexpr int kMaxPacket = 65500;
constexpr int kPauseMs = 1000;

} // namespace

Ping::Ping()
{
    initIcmp();
}

Ping::~Ping() = default;

bool Ping::initIcmp()
{
    if (m_ready)
        return true;
    m_socket.reset(new EchoSocket);
    m_ready = m_socket->open();
    if (!m_ready)
        m_error = m_socket->errorString();
    return m_ready;
}

void Ping::setEchoFunction(const EchoFunction &echo)
{
    m_echo = echo;
    if (echo)
        m_ready = true;
}

void Ping::setClock(const Clock &clock)
{
    m_clock = clock;
}

void Ping::setPause(const Pause &pause)
{
    m_pause = pause;
}

bool Ping::resolve(const QByteArray &host, uint32_t &address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_RAW;
    addrinfo *list = nullptr;
    if (host.isEmpty() || ::getaddrinfo(host.constData(), nullptr, &hints, &list) != 0 || !list)
        return false;
    address = reinterpret_cast<sockaddr_in *>(list->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(list);
    return true;
}

bool Ping::fail(const QString &text)
{
    m_error = text;
    return false;
}

void Ping::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_stopRequested = true;
    }
    m_pauseWake.notify_all();
}

void Ping::pause(int ms)
{
    if (m_pause) {
        m_pause(ms);
        return;
    }
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    m_pauseWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopRequested.load(); });
}

bool Ping::start(char *host)
{
    if (!m_ready)
        return fail(m_error.isEmpty() ? QStringLiteral("ICMP echo is not available") : m_error);
    if (m_packetSize > kMaxPacket || m_packetSize < kMinPacket)
        return fail(QStringLiteral("packet size out of range"));
    const QByteArray name(host ? host : "");
    uint32_t destination = 0;
    if (!resolve(name, destination))
        return fail(QStringLiteral("cannot resolve %1").arg(QString::fromLocal8Bit(name)));
    m_error.clear();
    const QByteArray payload(m_packetSize, static_cast<char>(0xAA));
    const QString hostText = QString::fromLocal8Bit(name);
    QElapsedTimer elapsed;
    elapsed.start();
    const Clock now = m_clock ? m_clock : Clock([&elapsed] { return elapsed.elapsed(); });
    const qint64 started = now();
    const qint64 periodMs = static_cast<qint64>(m_testPeriod) * 60000;

    while (!m_stopRequested) {
        EchoResult result;
        if (m_echo) {
            result = m_echo(destination, payload, m_timeOut);
        } else {
            const EchoSocket::Outcome outcome = m_socket->echo(destination, payload, m_timeOut);
            result = outcome == EchoSocket::Answered ? Answered : outcome == EchoSocket::Lost ? Lost : Failed;
        }
        ++m_totalCount;
        if (result == Answered) {
            qCDebug(lcPing) << hostText << "answered, sent" << m_totalCount;
        } else if (result == Lost) {
            ++m_lostCount;
            qCDebug(lcPing) << hostText << "lost" << m_lostCount;
        } else {
            const int code = m_socket ? m_socket->lastError() : 0;
            qCDebug(lcPing) << hostText << "echo failed, error" << code;
            return fail(QStringLiteral("echo failed: %1").arg(QString::fromLocal8Bit(strerror(code))));
        }
        if (now() - started >= periodMs)
            break;
        pause(kPauseMs);
        qCDebug(lcPing) << hostText << "lost" << m_lostCount << "of" << m_totalCount;
        emit sendPingResult(hostText, m_lostCount, m_totalCount);
    }
    return true;
}

} // namespace ICMP
