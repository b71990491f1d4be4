// Linked into every test program: a connection or datagram to anything but loopback ends the test at once,
// so no test can reach a real device or server by mistake.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "LoopbackGuard.h"

namespace {

// Reads the address only as far as length vouches for it, so each cast happens after the family
// and the size of its structure have been checked.
bool isLoopback(const sockaddr *address, socklen_t length)
{
    if (!address || length < sizeof(sa_family_t))
        return true; // a connected socket: its connect was checked
    if (address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(address);
        return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6 && length >= sizeof(sockaddr_in6)) {
        const in6_addr &v6 = reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr;
        if (IN6_IS_ADDR_LOOPBACK(&v6))
            return true;
        return IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127;
    }
    // Local sockets (AF_UNIX, AF_NETLINK) never leave the machine; a too short address is refused by the kernel.
    return true;
}

// Runs only after isLoopback returned false, which needs a non-null IPv4 or IPv6 address; that is
// why the else branch may take the address for IPv6. It never returns, so the wrappers go on to
// the real call only with an accepted address.
void refuse(const char *call, const sockaddr *address)
{
    char text[INET6_ADDRSTRLEN] = "?";
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in *>(address)->sin_addr, text, sizeof text);
    else
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6 *>(address)->sin6_addr, text, sizeof text);
    std::fprintf(stderr, "FAIL! %s to %s: tests may only reach loopback addresses\n", call, text);
    std::fflush(stderr);
    std::abort();
}

// Atomic because a test may set a hook while other threads send. A caller loads the pointer once
// and calls that copy, so clearing the hook in between cannot lead to a call through null.
std::atomic<DatagramObserver> g_observer{nullptr};
std::atomic<DatagramGate> g_gate{nullptr};
std::atomic<DatagramObserver> g_sent{nullptr};

void observe(const void *data, size_t size)
{
    if (const DatagramObserver observer = g_observer.load())
        observer(data, size);
}

// Hooks take one contiguous block, so the pieces of a scattered message are put together in order:
// pieces of 4 and 10 bytes become one datagram of 14.
std::string joined(const msghdr &message)
{
    std::string datagram;
    for (size_t i = 0; i < message.msg_iovlen; ++i)
        datagram.append(static_cast<const char *>(message.msg_iov[i].iov_base), message.msg_iov[i].iov_len);
    return datagram;
}

void observe(const msghdr &message)
{
    // Spares the copy when nobody watches; the overload called below loads the hook again.
    if (!g_observer.load())
        return;
    const std::string datagram = joined(message);
    observe(datagram.data(), datagram.size());
}

bool passes(const void *data, size_t size)
{
    const DatagramGate gate = g_gate.load();
    if (!gate || gate(data, size))
        return true;
    // The wrappers return -1 right after this, so the sender sees an ordinary failed send with
    // this errno.
    errno = ENETUNREACH;
    return false;
}

bool passes(const msghdr &message)
{
    if (!g_gate.load())
        return true;
    const std::string datagram = joined(message);
    return passes(datagram.data(), datagram.size());
}

template <typename Function>
Function next(const char *name)
{
    // RTLD_NEXT searches the objects after this one and so finds the C library's function; a plain
    // lookup by name could find the wrapper itself and recurse without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void setDatagramObserver(DatagramObserver observer)
{
    g_observer = observer;
}

void setDatagramGate(DatagramGate gate)
{
    g_gate = gate;
}

void setDatagramSentObserver(DatagramObserver observer)
{
    g_sent = observer;
}

extern "C" {

// The unmangled name and default visibility let calls from shared libraries bind to this wrapper
// as well as the program's own.
__attribute__((visibility("default"))) int connect(int socket, const sockaddr *address, socklen_t length)
{
    if (!isLoopback(address, length))
        refuse("connect", address);
    static const auto real = next<int (*)(int, const sockaddr *, socklen_t)>("connect");
    return real(socket, address, length);
}

__attribute__((visibility("default"))) ssize_t sendto(int socket, const void *buffer, size_t size, int flags,
                                                      const sockaddr *address, socklen_t length)
{
    if (!isLoopback(address, length))
        refuse("sendto", address);
    // The observer comes before the gate, so it also sees datagrams the gate then holds back.
    observe(buffer, size);
    if (!passes(buffer, size))
        return -1;
    static const auto real = next<ssize_t (*)(int, const void *, size_t, int, const sockaddr *, socklen_t)>("sendto");
    const ssize_t sent = real(socket, buffer, size, flags, address, length);
    const DatagramObserver observer = g_sent.load();
    if (observer && sent >= 0) {
        // The hook may change errno, so the value the real call left is put back for the sender.
        const int error = errno;
        observer(buffer, size);
        errno = error;
    }
    return sent;
}

__attribute__((visibility("default"))) ssize_t sendmsg(int socket, const msghdr *message, int flags)
{
    if (!isLoopback(static_cast<const sockaddr *>(message->msg_name), message->msg_namelen))
        refuse("sendmsg", static_cast<const sockaddr *>(message->msg_name));
    observe(*message);
    if (!passes(*message))
        return -1;
    static const auto real = next<ssize_t (*)(int, const msghdr *, int)>("sendmsg");
    return real(socket, message, flags);
}

__attribute__((visibility("default"))) int sendmmsg(int socket, mmsghdr *messages, unsigned int count, int flags)
{
    // Every address is checked before the real call, so one outside loopback ends the test with
    // nothing of the batch sent.
    for (unsigned int i = 0; i < count; ++i) {
        const msghdr &header = messages[i].msg_hdr;
        if (!isLoopback(static_cast<const sockaddr *>(header.msg_name), header.msg_namelen))
            refuse("sendmmsg", static_cast<const sockaddr *>(header.msg_name));
        observe(header);
    }
    static const auto real = next<int (*)(int, mmsghdr *, unsigned int, int)>("sendmmsg");
    return real(socket, messages, count, flags);
}

} // extern "C"
