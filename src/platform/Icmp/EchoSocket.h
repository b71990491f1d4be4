#pragma once

#include "IcmpGlobal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ICMP {

// One ICMP echo endpoint, for requests to any number of hosts. Prefers the unprivileged ping socket
// (net.ipv4.ping_group_range must hold the caller's group), else a raw socket (needs CAP_NET_RAW). A raw socket
// sees every ICMP packet of the host, so a kernel filter keeps only the replies with this endpoint's identifier.
// Replies are told apart by the address they come from and the request's sequence number.
class ICMP_EXPORT EchoSocket
{
public:
    enum Kind { None, Datagram, Raw };
    enum Read { Nothing, Other, Ours, Error };
    // A received packet about one of our requests: answered, or reported unreachable on the way.
    struct Reply
    {
        bool answered = false;
        uint32_t destination = 0;
        uint16_t sequence = 0;
    };

    EchoSocket();
    ~EchoSocket();
    EchoSocket(const EchoSocket &) = delete;
    EchoSocket &operator=(const EchoSocket &) = delete;

    bool open();
    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    Kind kind() const { return m_kind; }
    // Why open() failed; empty while open.
    QString errorString() const { return m_error; }
    // errno of the last failed send or read.
    int lastError() const { return m_lastErrno; }

    // One echo request to an IPv4 address (network byte order); 0 when it left, else errno.
    int send(uint32_t destination, uint16_t sequence, const QByteArray &payload);
    // Takes one waiting packet without blocking.
    Read read(Reply &reply);
    // Send errors that mean the host cannot be reached now: the echo is lost, as to a host that does not answer.
    // Others (no buffer space, a full queue) are failures of this host's sending, not lost echoes.
    static bool isUnreachable(int error);

private:
    bool openDatagram();
    bool openRaw();
    bool classify(const unsigned char *icmp, size_t length, uint32_t source, Reply &reply) const;

    int m_fd = -1;
    Kind m_kind = None;
    uint16_t m_identifier = 0;
    QString m_error;
    int m_lastErrno = 0;
    QByteArray m_packet;
    QByteArray m_receive;
};

} // namespace ICMP
