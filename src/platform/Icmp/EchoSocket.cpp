/*
 * Builds ICMP echo requests and sorts incoming packets into those that belong to this endpoint and
 * those that do not. open() must succeed first: it picks an identifier, tries the ping socket and
 * then the raw one, and sizes the buffer that read() fills. No list of sent requests is kept here;
 * a reply is tied to its request by the identifier, the address and the sequence number handed
 * back in Reply. The packet and receive buffers are reused between calls, so calls on one object
 * must not overlap.
 */
#include "EchoSocket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

namespace ICMP {

namespace {

constexpr int kHeaderBytes = 8;
constexpr int kReceiveBytes = 65536 + 512;
// Replies of many hosts may arrive at once.
constexpr int kReceiveBuffer = 4 << 20;

// open() takes the next value when it makes a new socket, so identifiers within one process differ
// until the 16-bit counter wraps after 65536 steps.
std::atomic<uint16_t> g_nextIdentifier{static_cast<uint16_t>(::getpid() * 31u)};

// Adds big-endian 16-bit words, folds the carries back in and inverts the result. The bytes 08 00
// 00 00 12 34 00 01 sum to 0x1A35, which gives 0xE5CA.
uint16_t checksum(const unsigned char *data, size_t length)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    // An odd last byte counts as the high half of a word padded with zero.
    if (length & 1)
        sum += static_cast<uint32_t>(data[length - 1] << 8);
    // One fold can carry again: 0x1FFFF becomes 0x10000, and the second pass makes it 1.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

uint16_t readBig16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

} // namespace

EchoSocket::EchoSocket() = default;

EchoSocket::~EchoSocket()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool EchoSocket::open()
{
    if (m_fd >= 0)
        return true;
    m_identifier = g_nextIdentifier.fetch_add(1);
    if (openDatagram() || openRaw()) {
        m_error.clear();
        int size = kReceiveBuffer;
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        m_receive.resize(kReceiveBytes);
        return true;
    }
    m_error = QStringLiteral("ICMP echo is not permitted: the ping socket needs the user's group in "
                             "net.ipv4.ping_group_range and the raw socket needs CAP_NET_RAW");
    return false;
}

bool EchoSocket::openDatagram()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    // The kernel uses the bound port as the echo identifier and hands this socket only its own replies.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(m_identifier);
    // If the wanted port cannot be bound, port 0 lets the kernel choose one, and the identifier
    // has to be read back from the socket.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0) {
        local.sin_port = 0;
        ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local);
        socklen_t length = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length);
        m_identifier = ntohs(local.sin_port);
    }
    m_fd = fd;
    m_kind = Datagram;
    return true;
}

// The filter first loads the IP header length into X, so the ICMP type is at X + 0 and the
// identifier at X + 4. An echo reply jumps 3 ahead to the identifier test; the two report types
// jump straight to the accepting return. Jump counts are relative to the next instruction, so
// adding or removing one means recounting them.
bool EchoSocket::openRaw()
{
    const int fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    // Keep echo replies carrying our identifier, and unreachable / time-exceeded reports; drop the rest of the
    // host's ICMP traffic in the kernel (with many pingers it would otherwise crowd out the replies).
    sock_filter code[] = {
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_IND, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_ECHOREPLY, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_DEST_UNREACH, 4, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, ICMP_TIME_EXCEEDED, 3, 0),
        BPF_STMT(BPF_RET | BPF_K, 0),
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 4),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, m_identifier, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, 0xffffffffu),
        BPF_STMT(BPF_RET | BPF_K, 0),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof code / sizeof code[0]), code};
    ::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program);
    m_fd = fd;
    m_kind = Raw;
    return true;
}

int EchoSocket::send(uint32_t destination, uint16_t sequence, const QByteArray &payload)
{
    if (m_fd < 0)
        return m_lastErrno = EBADF;
    m_packet.resize(kHeaderBytes + payload.size());
    auto *packet = reinterpret_cast<unsigned char *>(m_packet.data());
    packet[0] = ICMP_ECHO;
    packet[1] = 0;
    // The checksum covers its own field, which must be zero while the sum is taken.
    packet[2] = packet[3] = 0;
    packet[4] = static_cast<unsigned char>(m_identifier >> 8);
    packet[5] = static_cast<unsigned char>(m_identifier);
    packet[6] = static_cast<unsigned char>(sequence >> 8);
    packet[7] = static_cast<unsigned char>(sequence);
    memcpy(packet + kHeaderBytes, payload.constData(), static_cast<size_t>(payload.size()));
    const uint16_t sum = checksum(packet, static_cast<size_t>(m_packet.size()));
    packet[2] = static_cast<unsigned char>(sum >> 8);
    packet[3] = static_cast<unsigned char>(sum);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = destination;
    for (;;) {
        const ssize_t sent = ::sendto(m_fd, packet, static_cast<size_t>(m_packet.size()), 0,
                                      reinterpret_cast<sockaddr *>(&to), sizeof to);
        if (sent >= 0)
            return 0;
        if (errno != EINTR)
            return m_lastErrno = errno;
    }
}

bool EchoSocket::isUnreachable(int error)
{
    return error == ENETUNREACH || error == EHOSTUNREACH || error == ENETDOWN || error == EHOSTDOWN;
}

EchoSocket::Read EchoSocket::read(Reply &reply)
{
    if (m_fd < 0)
        return Error;
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t length = ::recvfrom(m_fd, m_receive.data(), static_cast<size_t>(m_receive.size()), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr *>(&from), &fromLength);
    if (length < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return Nothing;
        // Errors queued on a ping socket (an unreachable report) name no request: that echo runs into its time-out.
        if (errno == EINTR || errno == EHOSTUNREACH || errno == ENETUNREACH || errno == ECONNREFUSED)
            return Other;
        m_lastErrno = errno;
        return Error;
    }
    auto *data = reinterpret_cast<const unsigned char *>(m_receive.constData());
    size_t offset = 0;
    if (m_kind == Raw) {
        // A raw IPv4 socket delivers the IP header too, which is at least 20 bytes long.
        if (length < 20)
            return Other;
        // The low half of the first byte counts 32-bit words: 0x45 gives 5 * 4 = 20 bytes.
        offset = static_cast<size_t>(data[0] & 0x0f) * 4;
    }
    // classify() reads the type, identifier and sequence from these 8 bytes without checking for
    // them again.
    if (static_cast<size_t>(length) < offset + kHeaderBytes)
        return Other;
    return classify(data + offset, static_cast<size_t>(length) - offset, from.sin_addr.s_addr, reply) ? Ours : Other;
}

bool EchoSocket::classify(const unsigned char *icmp, size_t length, uint32_t source, Reply &reply) const
{
    const uint8_t type = icmp[0];
    if (type == ICMP_ECHOREPLY) {
        // The kernel filter tests this too, but a raw socket can already queue packets between its
        // creation and the attaching of the filter.
        if (m_kind == Raw && readBig16(icmp + 4) != m_identifier)
            return false;
        reply.answered = true;
        reply.destination = source;
        reply.sequence = readBig16(icmp + 6);
        return true;
    }
    if ((type == ICMP_DEST_UNREACH || type == ICMP_TIME_EXCEEDED) && m_kind == Raw) {
        // The report quotes our request: IP header, then its first 8 bytes.
        if (length < kHeaderBytes + 20)
            return false;
        const unsigned char *quoted = icmp + kHeaderBytes;
        const size_t quotedHeader = static_cast<size_t>(quoted[0] & 0x0f) * 4;
        // With a 20-byte quoted header the report must hold at least 8 + 20 + 8 = 36 bytes.
        if (quotedHeader < 20 || length < kHeaderBytes + quotedHeader + kHeaderBytes)
            return false;
        const unsigned char *request = quoted + quotedHeader;
        if (request[0] != ICMP_ECHO || readBig16(request + 4) != m_identifier)
            return false;
        // The report may come from a router on the way, so the address is taken from the quoted
        // header's destination field, bytes 16 to 19, and not from the sender. It stays in network
        // byte order, as send() was given it.
        reply.answered = false;
        memcpy(&reply.destination, quoted + 16, 4);
        reply.sequence = readBig16(request + 6);
        return true;
    }
    return false;
}

} // namespace ICMP
