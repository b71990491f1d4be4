/*
 * Tests many hosts over one echo socket with a single I/O thread driven by a queue of timed
 * events. add() registers a host and queues its first event; run() takes due events, sends echoes,
 * matches replies through the in-flight table and queues what comes next, until finishHost()
 * removes the host. One mutex guards the shared state, and callbacks are collected under it but
 * run after it is released. Other threads change the state under the lock and then signal an
 * eventfd, so that the I/O thread works out its wait anew.
 */
#include "PingGroup.h"

#include "EchoSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <queue>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ICMP {

namespace {

constexpr int kPauseMs = 1000;
constexpr int kMinPacket = 1;
constexpr int kMaxPacket = 65500;
// Packets taken in one go before due sends and time-outs get their turn.
constexpr int kReadBurst = 256;

// A steady clock keeps time-outs and periods unaffected by changes to the system time.
qint64 realNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Puts the 32-bit address above the 16-bit sequence: address 0x0100007F with sequence 5 gives
// 0x0100007F0005. The cast must come before the shift, or the top 16 address bits would be lost.
uint64_t echoKey(uint32_t destination, uint16_t sequence)
{
    return static_cast<uint64_t>(destination) << 16 | sequence;
}

} // namespace

// Shared by the group and, through weak pointers, by the resolver threads, which may outlast the
// group. The methods that touch hosts, events or inFlight expect the mutex to be held, except
// run() and skipAhead(), which take it themselves.
class PingGroup::State
{
public:
    enum EventKind { Send, TimeOut, End, Fail };
    struct Event
    {
        qint64 at;
        int id;
        uint32_t token;
        EventKind kind;
        // With std::greater this puts the earliest event on top of the queue. Events due at the
        // same time come out in no promised order.
        bool operator>(const Event &other) const { return at > other.at; }
    };
    struct Host
    {
        uint32_t destination = 0;
        QByteArray payload;
        int timeoutMs = 0;
        qint64 periodMs = 0;
        // Negative until the first echo is sent, so time spent resolving a name does not count
        // towards the period.
        qint64 started = -1;
        int lost = 0;
        int total = 0;
        // True while an echo is out. It tells stop() whether complete() will still come by to end
        // the test.
        bool waiting = false;
        bool stopRequested = false;
        uint16_t sequence = 0;
        // Events carry the token they were made with; a state change makes older ones void.
        uint32_t token = 0;
        QString error;
        Report report;
        Finish finish;
    };
    using Calls = std::vector<std::function<void()>>;

    ~State()
    {
        if (wake >= 0)
            ::close(wake);
    }

    // Raising the token leaves a host at most one valid event. If a TimeOut was queued with token
    // 4 and the answer queues a Send with token 5, process() drops the TimeOut when it comes due.
    void push(qint64 at, int id, Host &host, EventKind kind) { events.push({at, id, ++host.token, kind}); }
    // Takes no lock, and virtualNow is atomic, so callbacks and the simulated echo functions can
    // call it from either side of the mutex.
    qint64 now() const { return simulated ? virtualNow.load() : realNowMs(); }
    int send(uint32_t destination, uint16_t sequence, const QByteArray &payload)
    {
        return simulated ? simulatedEcho.send(destination, sequence, payload)
                         : socket.send(destination, sequence, payload);
    }
    EchoSocket::Read read(EchoSocket::Reply &reply)
    {
        if (!simulated)
            return socket.read(reply);
        return simulatedEcho.receive(reply) ? EchoSocket::Ours : EchoSocket::Nothing;
    }
    bool start();
    // Virtual time: on to the next due event when nothing else is to do; false when none is queued.
    bool skipAhead();
    void signalWake()
    {
        const uint64_t one = 1;
        // EAGAIN means the counter is full, so a wake-up is already pending.
        if (wake >= 0 && ::write(wake, &one, sizeof one) < 0 && errno != EAGAIN)
            return;
    }
    void run();
    void process(const Event &event, qint64 now, Calls &calls);
    void sendEcho(int id, Host &host, qint64 now, Calls &calls);
    void complete(int id, Host &host, bool answered, qint64 now, Calls &calls);
    void finishHost(int id, Host &host, bool ran, const QString &error, Calls &calls);
    void readReplies(Calls &calls);

    mutable std::mutex mutex;
    EchoSocket socket;
    bool simulated = false;
    SimulatedEcho simulatedEcho;
    std::atomic<qint64> virtualNow{0};
    int wake = -1;
    bool quit = false;
    bool ready = false;
    QString error;
    int nextId = 1;
    // Shared by the hosts and wraps from 65535 to 0; the address in the key keeps equal numbers
    // for different hosts apart.
    uint16_t nextSequence = 0;
    std::unordered_map<int, Host> hosts;
    std::unordered_map<uint64_t, int> inFlight;
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events;
    std::thread thread;
};

void PingGroup::State::run()
{
    for (;;) {
        Calls calls;
        // With no event queued, poll() waits without limit until a packet or a wake-up comes.
        int waitMs = -1;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (quit)
                return;
            const qint64 now = this->now();
            while (!events.empty() && events.top().at <= now) {
                const Event event = events.top();
                events.pop();
                process(event, now, calls);
            }
            if (simulated)
                readReplies(calls);
            // The cap of one minute also keeps the 64-bit difference within int; waking early only
            // repeats the loop.
            if (!events.empty())
                waitMs = static_cast<int>(std::min<qint64>(events.top().at - now, 60000));
        }
        // Runs without the lock, so a callback may call add() or stop() on the group without a
        // deadlock.
        for (const auto &call : calls)
            call();
        // The callbacks took time and may have added or stopped hosts, so due events are looked at
        // again before any wait.
        if (!calls.empty() || (simulated && skipAhead()))
            continue;
        // In simulated mode the socket was not opened and its descriptor is -1, which poll()
        // ignores.
        pollfd wait[2] = {{socket.descriptor(), POLLIN, 0}, {this->wake, POLLIN, 0}};
        if (::poll(wait, 2, waitMs) <= 0)
            continue;
        // One read sets the eventfd counter back to zero, however many signals were added up.
        // Without it poll() would keep returning at once.
        if (wait[1].revents & POLLIN) {
            uint64_t count = 0;
            if (::read(this->wake, &count, sizeof count) < 0 && errno != EAGAIN)
                continue;
        }
        // Packets left over after a full burst keep the socket readable, so the next poll()
        // returns at once, after due events had their turn.
        if (wait[0].revents & POLLIN) {
            std::lock_guard<std::mutex> lock(mutex);
            readReplies(calls);
        }
        for (const auto &call : calls)
            call();
    }
}

bool PingGroup::State::skipAhead()
{
    std::lock_guard<std::mutex> lock(mutex);
    if (quit || events.empty())
        return false;
    // The maximum keeps virtual time from running backwards when the top event is already due.
    virtualNow = std::max(virtualNow.load(), events.top().at);
    return true;
}

void PingGroup::State::readReplies(Calls &calls)
{
    const qint64 now = this->now();
    EchoSocket::Reply reply;
    for (int i = 0; i < kReadBurst; ++i) {
        const EchoSocket::Read read = this->read(reply);
        if (read == EchoSocket::Nothing || read == EchoSocket::Error)
            return;
        if (read != EchoSocket::Ours)
            continue;
        const auto echo = inFlight.find(echoKey(reply.destination, reply.sequence));
        // A reply that comes after its time-out, or a second reply to the same echo, has no entry
        // any more and is dropped.
        if (echo == inFlight.end())
            continue;
        const int id = echo->second;
        inFlight.erase(echo);
        const auto host = hosts.find(id);
        // Counts the reply only if the host still waits for this very sequence.
        if (host != hosts.end() && host->second.waiting && host->second.sequence == reply.sequence)
            complete(id, host->second, reply.answered, now, calls);
    }
}

void PingGroup::State::process(const Event &event, qint64 now, Calls &calls)
{
    const auto found = hosts.find(event.id);
    // Drops events that a later push() replaced, and those of hosts already finished. Ids are
    // counted upwards, so a leftover event does not hit a newer host.
    if (found == hosts.end() || found->second.token != event.token)
        return;
    Host &host = found->second;
    switch (event.kind) {
    case Send:
        sendEcho(event.id, host, now, calls);
        break;
    case TimeOut:
        // Removed before the loss is counted, so a late reply cannot count the same echo twice.
        inFlight.erase(echoKey(host.destination, host.sequence));
        complete(event.id, host, false, now, calls);
        break;
    case End:
        finishHost(event.id, host, true, QString(), calls);
        break;
    case Fail:
        finishHost(event.id, host, false, host.error, calls);
        break;
    }
}

void PingGroup::State::sendEcho(int id, Host &host, qint64 now, Calls &calls)
{
    if (host.started < 0)
        host.started = now;
    const uint16_t sequence = nextSequence++;
    const int failure = send(host.destination, sequence, host.payload);
    if (failure == 0) {
        host.waiting = true;
        host.sequence = sequence;
        inFlight[echoKey(host.destination, sequence)] = id;
        push(now + host.timeoutMs, id, host, TimeOut);
    } else if (EchoSocket::isUnreachable(failure)) {
        // An unreachable host counts as a lost echo at once, with no time-out to wait for; the
        // next try follows after the usual pause.
        complete(id, host, false, now, calls);
    } else {
        // Not sent at all (e.g. no buffer space here): the host is not to blame, the test ends with the error.
        ++host.total;
        finishHost(id, host, false, QStringLiteral("echo failed: %1").arg(QString::fromLocal8Bit(strerror(failure))),
                   calls);
    }
}

// Books one echo and decides what follows: the end of the test, or a report and the next send.
// With a period of 1 minute and instant answers, echoes leave at 0, 1000 and so on up to 60000 ms,
// so 61 are sent, 60 are reported and the last goes to finish alone.
void PingGroup::State::complete(int id, Host &host, bool answered, qint64 now, Calls &calls)
{
    host.waiting = false;
    ++host.total;
    if (!answered)
        ++host.lost;
    if (now - host.started >= host.periodMs) {
        finishHost(id, host, true, QString(), calls);
        return;
    }
    // The counts are copied now because the call runs later, when the host may already be erased.
    if (host.report)
        calls.push_back([report = host.report, lost = host.lost, total = host.total] { report(lost, total); });
    if (host.stopRequested)
        finishHost(id, host, true, QString(), calls);
    else
        push(now + kPauseMs, id, host, Send);
}

// Queues the finish call and erases the host, so callers must not touch their Host reference
// afterwards. The text passed as why may be the host's own error member, so it has to be copied
// into the call before the erase.
void PingGroup::State::finishHost(int id, Host &host, bool ran, const QString &why, Calls &calls)
{
    if (host.waiting)
        inFlight.erase(echoKey(host.destination, host.sequence));
    if (host.finish)
        calls.push_back(
            [finish = host.finish, ran, lost = host.lost, total = host.total, why] { finish(ran, lost, total, why); });
    hosts.erase(id);
}

PingGroup::PingGroup()
    : m_state(std::make_shared<State>())
{
}

// Sets quit under the lock, wakes the thread and joins it, so a callback under way ends first.
// Tests still running are dropped without a finish call. It must not run on the I/O thread itself,
// for example from a callback, because a thread cannot join itself.
PingGroup::~PingGroup()
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->quit = true;
    }
    m_state->signalWake();
    if (m_state->thread.joinable())
        m_state->thread.join();
}

bool PingGroup::open()
{
    // Held until the thread has been started and ready is set; run() takes the same mutex first
    // and so does not see a half-made state.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->ready)
        return true;
    if (!m_state->socket.open()) {
        m_state->error = m_state->socket.errorString();
        return false;
    }
    return m_state->start();
}

bool PingGroup::openSimulated(SimulatedEcho echo)
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->ready)
        return false;
    m_state->simulated = true;
    m_state->simulatedEcho = std::move(echo);
    return m_state->start();
}

qint64 PingGroup::now() const
{
    return m_state->now();
}

// Expects the mutex to be held. The eventfd has to exist before the thread, which polls it.
bool PingGroup::State::start()
{
    wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0) {
        error = QStringLiteral("cannot make the wake-up descriptor: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    thread = std::thread([this] { run(); });
    ready = true;
    error.clear();
    return true;
}

bool PingGroup::isReady() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->ready;
}

QString PingGroup::errorString() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->error;
}

int PingGroup::add(const QByteArray &host, const Test &test, Report report, Finish finish)
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    if (!m_state->ready) {
        const QString why = m_state->error.isEmpty() ? QStringLiteral("ICMP echo is not available") : m_state->error;
        // Released first because finish runs right here on the caller's thread and may call back
        // into the group.
        lock.unlock();
        if (finish)
            finish(false, 0, 0, why);
        return 0;
    }
    // Ids start at 1, which leaves 0 to mean that no test was started.
    const int id = m_state->nextId++;
    State::Host &entry = m_state->hosts[id];
    // The size is clamped so that a bad value cannot ask for a negative or huge buffer; the check
    // below still turns it into an error.
    entry.payload = QByteArray(qBound(0, test.packetSize, kMaxPacket), static_cast<char>(0xAA));
    entry.timeoutMs = test.timeoutMs;
    entry.periodMs = static_cast<qint64>(test.periodMinutes) * 60000;
    entry.report = std::move(report);
    entry.finish = std::move(finish);
    const qint64 now = m_state->now();
    in_addr literal{};
    if (test.packetSize < kMinPacket || test.packetSize > kMaxPacket) {
        entry.error = QStringLiteral("packet size out of range");
        // The error goes through the queue like any other event, so finish comes from the I/O
        // thread and not from inside add().
        m_state->push(now, id, entry, State::Fail);
    } else if (::inet_pton(AF_INET, host.constData(), &literal) == 1) {
        entry.destination = literal.s_addr;
        m_state->push(now, id, entry, State::Send);
    } else {
        // A name may take the resolver seconds: never on the I/O thread, never on the caller's.
        std::weak_ptr<State> weak = m_state;
        std::thread([weak, id, host] {
            uint32_t address = 0;
            const bool resolved = resolve(host, address);
            // Fails when the group is gone, and the result is then discarded. While it succeeds,
            // the state stays alive to the end of this lambda.
            const auto state = weak.lock();
            if (!state)
                return;
            {
                std::lock_guard<std::mutex> relock(state->mutex);
                const auto found = state->hosts.find(id);
                // The host may have been stopped and removed while the resolver was busy.
                if (state->quit || found == state->hosts.end() || found->second.started >= 0)
                    return;
                State::Host &named = found->second;
                named.destination = address;
                if (!resolved)
                    named.error = QStringLiteral("cannot resolve %1").arg(QString::fromLocal8Bit(host));
                // stop() has already queued an End for this host, and another push() would make
                // that event void.
                if (!named.stopRequested)
                    state->push(state->now(), id, named, resolved ? State::Send : State::Fail);
            }
            state->signalWake();
        }).detach();
        return id;
    }
    lock.unlock();
    m_state->signalWake();
    return id;
}

void PingGroup::stop(int id)
{
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        const auto found = m_state->hosts.find(id);
        if (found == m_state->hosts.end() || found->second.stopRequested)
            return;
        State::Host &host = found->second;
        host.stopRequested = true;
        // Between echoes this End replaces the pending Send and is due at once. With an echo out
        // nothing is queued, since that would void its TimeOut; complete() sees the flag when the
        // echo is answered or lost.
        if (!host.waiting)
            m_state->push(m_state->now(), id, host, State::End);
    }
    m_state->signalWake();
}

bool PingGroup::resolve(const QByteArray &host, uint32_t &address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_RAW;
    addrinfo *list = nullptr;
    if (host.isEmpty() || ::getaddrinfo(host.constData(), nullptr, &hints, &list) != 0 || !list)
        return false;
    // The cast holds because the hints ask for AF_INET only. The address stays in network byte
    // order, as EchoSocket::send() expects, and is left unchanged on failure.
    address = reinterpret_cast<sockaddr_in *>(list->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(list);
    return true;
}

int PingGroup::activeCount() const
{
    std::lock_guard<std::mutex> lock(m_state->mutex);
    // Includes hosts whose names are still being resolved.
    return static_cast<int>(m_state->hosts.size());
}

} // namespace ICMP
