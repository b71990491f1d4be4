#ifndef OVRIX_UBOOT_PROTOCOL_H
#define OVRIX_UBOOT_PROTOCOL_H

/*
 * The boot-loader rescue protocol: a device waiting in its boot loader sends a request datagram (to the U-Boot
 * server's port, by broadcast on a LAN) every few seconds until a reply with its MAC names the address and port of
 * a TFTP server; it then fetches its image from there. Each datagram: a 16-byte header, then one record.
 * Little-endian, packed; the device simulator uses this same header.
 */

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#define OVRIX_UBOOT_MAGIC "CVXUBT1"

enum OvrixUBootKind { OVRIX_UBOOT_REQUEST = 1, OVRIX_UBOOT_REPLY = 2 };

#pragma pack(push, 1)
typedef struct UBootDatagramHeader
{
    char magic[8];       /* OVRIX_UBOOT_MAGIC, NUL-padded */
    uint16_t kind;       /* OvrixUBootKind */
    uint16_t recordSize; /* sizeof the record that follows */
    uint32_t reserved;
} UBootDatagramHeader;

/* A device's request, handed to the server's callback (read-only, valid during the call). */
typedef struct UBootRequest
{
    uint8_t mac[6];
    char deviceName[24];
    char serialNumber[48];
    char ip[50]; /* may be empty */
    char deviceCode[128];
    uint8_t multicast; /* 1: can take the image by multicast */
    uint8_t reserved[123];
} UBootRequest;

/* The answer to one device. */
typedef struct UBootReply
{
    uint8_t mac[6];
    char ip[48];
    char serverAddress[48]; /* the TFTP server's address */
    uint16_t tftpPort;
    uint8_t multicast;
    uint8_t reserved[127];
} UBootReply;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(UBootDatagramHeader) == 16, "size");
static_assert(offsetof(UBootDatagramHeader, kind) == 8, "offset");
static_assert(offsetof(UBootDatagramHeader, recordSize) == 10, "offset");
static_assert(sizeof(UBootRequest) == 380, "size");
static_assert(offsetof(UBootRequest, deviceName) == 6, "offset");
static_assert(offsetof(UBootRequest, serialNumber) == 30, "offset");
static_assert(offsetof(UBootRequest, ip) == 78, "offset");
static_assert(offsetof(UBootRequest, deviceCode) == 128, "offset");
static_assert(offsetof(UBootRequest, multicast) == 256, "offset");
static_assert(sizeof(UBootReply) == 232, "size");
static_assert(offsetof(UBootReply, ip) == 6, "offset");
static_assert(offsetof(UBootReply, serverAddress) == 54, "offset");
static_assert(offsetof(UBootReply, tftpPort) == 102, "offset");
static_assert(offsetof(UBootReply, multicast) == 104, "offset");
static_assert(offsetof(UBootReply, reserved) == 105, "offset");

/* One datagram holding a record; size is sizeof(UBootDatagramHeader) + sizeof(Record). */
template <typename Record>
inline void ubootEncode(uint16_t kind, const Record &record, unsigned char *out)
{
    UBootDatagramHeader header;
    memset(&header, 0, sizeof(header));
    memcpy(header.magic, OVRIX_UBOOT_MAGIC, sizeof(OVRIX_UBOOT_MAGIC));
    header.kind = kind;
    header.recordSize = sizeof(Record);
    memcpy(out, &header, sizeof(header));
    memcpy(out + sizeof(header), &record, sizeof(Record));
}

/* True when data is exactly a datagram of that kind; the record is copied out. */
template <typename Record>
inline bool ubootDecode(uint16_t kind, const unsigned char *data, size_t size, Record &record)
{
    UBootDatagramHeader header;
    if (size != sizeof(header) + sizeof(Record))
        return false;
    memcpy(&header, data, sizeof(header));
    if (memcmp(header.magic, OVRIX_UBOOT_MAGIC, sizeof(OVRIX_UBOOT_MAGIC)) != 0 || header.kind != kind
        || header.recordSize != sizeof(Record))
        return false;
    memcpy(&record, data + sizeof(header), sizeof(Record));
    return true;
}
#endif

#endif
