#pragma once

#include "EchoSocket.h"
#include "IcmpGlobal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace ICMP {

// The ping tests of many hosts at once, over one echo socket and one I/O thread. Each host gets one echo request
// after another with a one-second pause after each answer or time-out, and the test ends with the echo that
// reaches the test period. Callbacks run on the group's threads, never while an add() or stop() holds the caller
// (but for add() on a group that is not open, which reports its failure at once); none runs after the group is
// destroyed.
class ICMP_EXPORT PingGroup
{
public:
    struct Test
    {
        int periodMinutes = 10;
        int packetSize = 50;
        int timeoutMs = 4000;
    };
    // The counts so far, after each echo but the last of the test.
    using Report = std::function<void(int lost, int total)>;
    // Once per host: ran is false when the test could not run (no socket, no such host) or an echo could not be
    // sent (other than to an unreachable host), with why.
    using Finish = std::function<void(bool ran, int lost, int total, const QString &error)>;

    PingGroup();
    ~PingGroup();
    PingGroup(const PingGroup &) = delete;
    PingGroup &operator=(const PingGroup &) = delete;

    // Opens the socket and starts the I/O thread (the network namespace is the calling thread's).
    bool open();
    // For tests: echoes sent and replies read through these instead of a socket, on virtual time that starts at 0
    // and, whenever the group would wait, moves on to its next due event. send returns 0 when the echo left, else
    // errno; receive takes one waiting reply (false when none). Both run with the group's lock held: they may call
    // now(), nothing else of the group.
    struct SimulatedEcho
    {
        std::function<int(uint32_t destination, uint16_t sequence, const QByteArray &payload)> send;
        std::function<bool(EchoSocket::Reply &reply)> receive;
    };
    bool openSimulated(SimulatedEcho echo);
    // The group's clock in ms (virtual after openSimulated); callable from its callbacks.
    qint64 now() const;
    bool isReady() const;
    // Why open() failed.
    QString errorString() const;

    // Starts the test of one host (a dotted address, or a name resolved on a thread of its own); returns its id.
    int add(const QByteArray &host, const Test &test, Report report, Finish finish);
    // Ends a host's test after its current echo (at once while it pauses); its finish reports the counts so far.
    void stop(int id);
    // How many hosts are being tested.
    int activeCount() const;

    // First IPv4 address of a name or dotted address (thread-safe); false when it does not resolve.
    static bool resolve(const QByteArray &host, uint32_t &address);

private:
    class State;
    std::shared_ptr<State> m_state;
};

} // namespace ICMP
