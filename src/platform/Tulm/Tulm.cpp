/*
 * Implements the C interface of Tulm.h on POSIX sockets, the system resolver and the dynamic
 * loader. Callers see Tulm's own family numbers and address layout, which are translated to the
 * native ones on the way in and back on the way out. Failures pass through fail, which stores the
 * reason per thread for TULM_GetLastError. Address lists are allocated here and must return
 * through TULM_FreeAddressInfo.
 */
#include "Tulm.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

namespace {

// Success does not reset this value, so it is meaningful only right after a call that reported
// failure.
thread_local int t_lastError = 0;

int fail(int error)
{
    t_lastError = error;
    return -1;
}

// The families need mapping because TULM_AF_INET6 is 23, which is not the native number on Linux.
// The result is -1 for an unknown family.
int toNativeFamily(int family)
{
    if (family == TULM_AF_INET)
        return AF_INET;
    if (family == TULM_AF_INET6)
        return AF_INET6;
    return -1;
}

// Returns the length that connect needs for the family, or 0 when the family is unknown. Port and
// address are copied unconverted because both layouts hold them in network byte order.
socklen_t toNative(const TULM_ADDR *address, sockaddr_storage *out)
{
    memset(out, 0, sizeof(*out));
    if (address->family == TULM_AF_INET) {
        auto *in = reinterpret_cast<sockaddr_in *>(out);
        in->sin_family = AF_INET;
        in->sin_port = address->port;
        memcpy(&in->sin_addr, address->u.v4.address, 4);
        return sizeof(sockaddr_in);
    }
    if (address->family == TULM_AF_INET6) {
        auto *in6 = reinterpret_cast<sockaddr_in6 *>(out);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = address->port;
        in6->sin6_flowinfo = address->u.v6.flowInfo;
        memcpy(&in6->sin6_addr, address->u.v6.address, 16);
        in6->sin6_scope_id = address->u.v6.scopeId;
        return sizeof(sockaddr_in6);
    }
    return 0;
}

} // namespace

TULM_API int TULM_Init(void)
{
    return 0;
}
TULM_API int TULM_Fini(void)
{
    return 0;
}
TULM_API int TULM_GetLastError(void)
{
    return t_lastError;
}

TULM_API void TULM_Sleep(uint32_t milliseconds)
{
    // 1500 ms becomes 1 s and 500,000,000 ns; the remainder stays below one second, as nanosleep
    // requires.
    timespec ts{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    // An interrupted nanosleep writes the remaining time back into ts, so the retry sleeps only
    // for what is left.
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) { }
}

TULM_API TULM_SOCKET TULM_CreateSocket(int family, int type, int protocol)
{
    const int nativeFamily = toNativeFamily(family);
    if (nativeFamily < 0)
        return fail(EAFNOSUPPORT);
    // Any type other than TULM_SOCK_DGRAM creates a stream socket. SOCK_CLOEXEC keeps the
    // descriptor from leaking into programs started later through exec.
    const int nativeType = type == TULM_SOCK_DGRAM ? SOCK_DGRAM : SOCK_STREAM;
    const int fd = socket(nativeFamily, nativeType | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        return fail(errno);
    return fd;
}

TULM_API int TULM_CloseSocket(TULM_SOCKET socket, int linger)
{
    if (socket < 0)
        return fail(EBADF);
    if (linger == 0) {
        ::linger value{1, 0};
        // Lingering switched on with zero seconds makes close discard unsent data and reset a TCP
        // connection. Other linger values leave the socket's own setting untouched.
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &value, sizeof(value));
    }
    return close(socket) == 0 ? 0 : fail(errno);
}

TULM_API int TULM_MakeAddrByString(int family, const char *address, uint16_t port, TULM_ADDR *out)
{
    if (!address || !out)
        return fail(EINVAL);
    // The output is cleared before the text is parsed, so a failed call still overwrites what the
    // caller had there. inet_pton accepts numeric addresses only; host names go through
    // TULM_GetAddressInfo.
    memset(out, 0, sizeof(*out));
    out->port = htons(port);
    if (family == TULM_AF_INET) {
        out->family = TULM_AF_INET;
        return inet_pton(AF_INET, address, out->u.v4.address) == 1 ? 0 : fail(EINVAL);
    }
    if (family == TULM_AF_INET6) {
        out->family = TULM_AF_INET6;
        return inet_pton(AF_INET6, address, out->u.v6.address) == 1 ? 0 : fail(EINVAL);
    }
    return fail(EAFNOSUPPORT);
}

TULM_API int TULM_ConnectWithTimeOut(TULM_SOCKET socket, const TULM_ADDR *address, uint32_t timeoutMs)
{
    if (socket < 0 || !address)
        return fail(EINVAL);
    sockaddr_storage native;
    const socklen_t length = toNative(address, &native);
    if (length == 0)
        return fail(EAFNOSUPPORT);
    // The original flags are kept so that the socket can return to its former blocking mode after
    // the timed connect.
    const int flags = fcntl(socket, F_GETFL, 0);
    if (flags < 0 || fcntl(socket, F_SETFL, flags | O_NONBLOCK) < 0)
        return fail(errno);
    int result = connect(socket, reinterpret_cast<sockaddr *>(&native), length);
    // The reason is collected in a local because the fcntl that restores the flags could overwrite
    // errno.
    int error = 0;
    if (result != 0) {
        if (errno != EINPROGRESS) {
            error = errno;
        } else {
            pollfd pfd{socket, POLLOUT, 0};
            int ready;
            do {
                ready = poll(&pfd, 1, static_cast<int>(timeoutMs));
            } while (ready < 0 && errno == EINTR);
            if (ready == 0) {
                error = TULM_ERROR_TIMEOUT;
            } else if (ready < 0) {
                error = errno;
            } else {
                // Writability only says that the attempt has ended. SO_ERROR tells how: 0 for
                // connected, otherwise the errno value of the failure, such as ECONNREFUSED.
                socklen_t size = sizeof(error);
                if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                    error = errno;
            }
        }
    }
    fcntl(socket, F_SETFL, flags);
    return error == 0 ? 0 : fail(error);
}

TULM_API int TULM_GetAddressInfo(const char *name, const char *service, const TULM_ADDRINFO *hints,
                                 TULM_ADDRINFO **list)
{
    if (!name || !list)
        return fail(EINVAL);
    *list = nullptr;
    addrinfo nativeHints{};
    nativeHints.ai_family = AF_UNSPEC;
    if (hints) {
        nativeHints.ai_flags = hints->flags;
        // Family 0 in the hints leaves AF_UNSPEC in place, so both IPv4 and IPv6 results can come
        // back; socket type 0 likewise leaves the type open.
        if (hints->family)
            nativeHints.ai_family = toNativeFamily(hints->family);
        nativeHints.ai_socktype = hints->sockType == TULM_SOCK_DGRAM ? SOCK_DGRAM : hints->sockType ? SOCK_STREAM : 0;
        nativeHints.ai_protocol = hints->protocol;
    }
    addrinfo *found = nullptr;
    const int rc = getaddrinfo(name, service, &nativeHints, &found);
    if (rc != 0)
        return fail(TULM_ERROR_RESOLVE);
    // tail points at the link to fill next, first the caller's pointer and then each item's next,
    // which keeps the resolver's order. If no entry is IPv4 or IPv6, the call succeeds with a null
    // list.
    TULM_ADDRINFO **tail = list;
    for (addrinfo *entry = found; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET && entry->ai_family != AF_INET6)
            continue;
        // Value initialisation nulls next, so the list is terminated after each append.
        auto *item = new TULM_ADDRINFO{};
        item->flags = entry->ai_flags;
        item->sockType = entry->ai_socktype == SOCK_DGRAM ? TULM_SOCK_DGRAM : TULM_SOCK_STREAM;
        item->protocol = entry->ai_protocol;
        if (entry->ai_family == AF_INET) {
            const auto *in = reinterpret_cast<const sockaddr_in *>(entry->ai_addr);
            item->family = TULM_AF_INET;
            item->address.family = TULM_AF_INET;
            item->address.port = in->sin_port;
            memcpy(item->address.u.v4.address, &in->sin_addr, 4);
        } else {
            const auto *in6 = reinterpret_cast<const sockaddr_in6 *>(entry->ai_addr);
            item->family = TULM_AF_INET6;
            item->address.family = TULM_AF_INET6;
            item->address.port = in6->sin6_port;
            item->address.u.v6.flowInfo = in6->sin6_flowinfo;
            memcpy(item->address.u.v6.address, &in6->sin6_addr, 16);
            item->address.u.v6.scopeId = in6->sin6_scope_id;
        }
        *tail = item;
        tail = &item->next;
    }
    freeaddrinfo(found);
    return 0;
}

TULM_API void TULM_FreeAddressInfo(TULM_ADDRINFO *list)
{
    while (list) {
        // The link must be read before the delete that frees it. A null list is simply no work.
        TULM_ADDRINFO *next = list->next;
        delete list;
        list = next;
    }
}

TULM_API void *TULM_LoadDSo(const char *name)
{
    if (!name) {
        fail(EINVAL);
        return nullptr;
    }
    // RTLD_NOW makes unresolved functions fail here instead of at their first call, and RTLD_LOCAL
    // keeps the library's symbols from resolving references in libraries loaded later.
    void *library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        fail(ENOENT);
    return library;
}

TULM_API void *TULM_GetDsoSym(void *library, const char *symbol)
{
    if (!library || !symbol) {
        fail(EINVAL);
        return nullptr;
    }
    void *address = dlsym(library, symbol);
    // A symbol whose address is null is reported as missing too.
    if (!address)
        fail(ENOENT);
    return address;
}

TULM_API int TULM_UnloadDSo(void *library)
{
    if (!library)
        return fail(EINVAL);
    return dlclose(library) == 0 ? 0 : fail(EINVAL);
}
