#pragma once

#include "IcmpGlobal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace ICMP {

// One ICMP echo endpoint of one pinger. Prefers the unprivileged ping socket (net.ipv4.ping_group_range must
// hold the caller's group), else a raw socket (needs CAP_NET_RAW). A raw socket sees every ICMP packet of the
// host, so a kernel filter keeps only the replies with this endpoint's identifier.
class ICMP_EXPORT EchoSocket
{
public:
    enum Kind { None, Datagram, Raw };
    enum Outcome { Answered, Lost, Failed };

    EchoSocket();
    ~EchoSocket();
    EchoSocket(const EchoSocket &) = delete;
    EchoSocket &operator=(const EchoSocket &) = delete;

    bool open();
    bool isOpen() const { return m_fd >= 0; }
    Kind kind() const { return m_kind; }
    // Why open() failed; empty while open.
    QString errorString() const { return m_error; }
    // errno of the last Failed echo.
    int lastError() const { return m_lastErrno; }

    // One echo request to an IPv4 address (network byte order) and the wait for its reply.
    Outcome echo(uint32_t destination, const QByteArray &payload, int timeoutMs);

private:
    bool openDatagram();
    bool openRaw();
    Outcome waitForReply(uint32_t destination, uint16_t sequence, int timeoutMs);
    Outcome classify(const unsigned char *icmp, size_t length, uint32_t source, uint32_t destination,
                     uint16_t sequence) const;

    int m_fd = -1;
    Kind m_kind = None;
    uint16_t m_identifier = 0;
    uint16_t m_sequence = 0;
    QString m_error;
    int m_lastErrno = 0;
    QByteArray m_packet;
    QByteArray m_receive;
};

} // namespace ICMP
