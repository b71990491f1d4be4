#ifndef TULM_H
#define TULM_H

/*
 * Tulm: the portable runtime (sockets with a connect time-out, address lookup, dynamic libraries).
 * Results: 0 (or a handle of 0 and more) on success, -1 on failure; TULM_GetLastError gives the reason (an errno
 * value, or a resolver code below) for the calling thread. Address families use the numbers 2 (IPv4) and 23 (IPv6).
 */

#include <stddef.h>
#include <stdint.h>

#if defined(TULM_LIBRARY)
#define TULM_EXPORT __attribute__((visibility("default")))
#else
#define TULM_EXPORT
#endif
#ifdef __cplusplus
#define TULM_API extern "C" TULM_EXPORT
#else
#define TULM_API TULM_EXPORT
#endif

enum { TULM_AF_INET = 2, TULM_AF_INET6 = 23, TULM_SOCK_STREAM = 1, TULM_SOCK_DGRAM = 2 };
enum { TULM_ERROR_RESOLVE = 11001, TULM_ERROR_TIMEOUT = 10060 };

typedef int TULM_SOCKET;

#pragma pack(push, 1)
/* Socket address: 28 bytes, network byte order in port and address. */
typedef struct TULM_ADDR
{
    uint16_t family; /* TULM_AF_INET or TULM_AF_INET6 */
    uint16_t port;   /* network byte order */
    union {
        struct
        {
            uint8_t address[4];
            uint8_t zero[20];
        } v4;
        struct
        {
            uint32_t flowInfo;
            uint8_t address[16];
            uint32_t scopeId;
        } v6;
    } u;
} TULM_ADDR;
#pragma pack(pop)

/* One entry of the address list of TULM_GetAddressInfo (natural alignment). */
typedef struct TULM_ADDRINFO
{
    int32_t flags;
    int32_t family;
    int32_t sockType;
    int32_t protocol;
    TULM_ADDR address;
    int32_t reserved;
    struct TULM_ADDRINFO *next;
} TULM_ADDRINFO;

#ifdef __cplusplus
static_assert(sizeof(TULM_ADDR) == 28, "TULM_ADDR size");
static_assert(offsetof(TULM_ADDRINFO, family) == 4, "offset");
static_assert(offsetof(TULM_ADDRINFO, address) + 4 == 20, "IPv4 address at 20");
static_assert(offsetof(TULM_ADDRINFO, address) + 8 == 24, "IPv6 address at 24");
static_assert(sizeof(void *) != 8 || offsetof(TULM_ADDRINFO, next) == 48, "next at 48");
#endif

TULM_API int TULM_Init(void);
TULM_API int TULM_Fini(void);
TULM_API int TULM_GetLastError(void);
TULM_API void TULM_Sleep(uint32_t milliseconds);

TULM_API TULM_SOCKET TULM_CreateSocket(int family, int type, int protocol);
/* linger: 0 closes at once. */
TULM_API int TULM_CloseSocket(TULM_SOCKET socket, int linger);
TULM_API int TULM_MakeAddrByString(int family, const char *address, uint16_t port, TULM_ADDR *out);
TULM_API int TULM_ConnectWithTimeOut(TULM_SOCKET socket, const TULM_ADDR *address, uint32_t timeoutMs);
/* service and hints may be null; the list is released with TULM_FreeAddressInfo. */
TULM_API int TULM_GetAddressInfo(const char *name, const char *service, const TULM_ADDRINFO *hints,
                                 TULM_ADDRINFO **list);
TULM_API void TULM_FreeAddressInfo(TULM_ADDRINFO *list);

TULM_API void *TULM_LoadDSo(const char *name);
TULM_API void *TULM_GetDsoSym(void *library, const char *symbol);
TULM_API int TULM_UnloadDSo(void *library);

#endif
