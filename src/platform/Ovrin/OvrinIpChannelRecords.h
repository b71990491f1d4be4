#ifndef OVRIN_IP_CHANNEL_RECORDS_H
#define OVRIN_IP_CHANNEL_RECORDS_H

/* IP channels of a recorder: the cameras it takes streams from (packed, little-endian). */

#include <stddef.h>
#include <stdint.h>

enum OvrinIpChannelCommand {
    OVRIN_GET_IPPARACFG = 1062, /* IP-channel parameter block, channel 0 */
    OVRIN_SET_IPPARACFG = 1063
};

#pragma pack(push, 1)

/* One IP device (camera) feeding a recorder's IP channel. 296 bytes. */
typedef struct OVRIN_IPDEVINFO
{
    uint8_t enable; /* 0 = free slot */
    uint8_t protocol;
    uint8_t reserved2[2];
    char userName[32];
    char password[16];
    char domainName[64];
    char ipv4Address[16];
    char ipv6Address[128];
    uint16_t port;
    uint8_t reserved262[34];
} OVRIN_IPDEVINFO;

/* Stream source of one IP channel. 496 bytes. */
typedef struct OVRIN_IPCHANNEL_STREAM
{
    uint8_t online;  /* the recorder's view of the channel: not 0 = on line (read only) */
    uint8_t slotLow; /* IP-device slot number (1-based), low byte */
    uint8_t channel; /* channel on that IP device */
    uint8_t slotHigh;
    uint32_t streamFlags;
    uint8_t reserved8[488];
} OVRIN_IPCHANNEL_STREAM;

enum { OVRIN_MAX_IP_DEVICES = 64, OVRIN_MAX_IP_CHANNELS = 64, OVRIN_MAX_ANALOG_CHANNELS = 64 };

/* Commands 1062 / 1063: IP-channel parameters. 50,792 bytes. An IP channel is in use when the slot of its stream
 * entry (slotLow) is not 0. */
typedef struct OVRIN_IPPARACFG
{
    uint32_t size;
    uint32_t reserved4;
    int32_t analogChannelCount;
    int32_t ipChannelCount;
    int32_t startIpChannel;                                 /* number of the first IP channel */
    uint8_t analogChannelEnable[OVRIN_MAX_ANALOG_CHANNELS]; /* channel i (from 1) at index i - 1 */
    OVRIN_IPDEVINFO devices[OVRIN_MAX_IP_DEVICES];
    uint8_t reserved19028[4];
    OVRIN_IPCHANNEL_STREAM streams[OVRIN_MAX_IP_CHANNELS];
    uint8_t reserved50776[16];
} OVRIN_IPPARACFG;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(OVRIN_IPDEVINFO) == 296, "OVRIN_IPDEVINFO size");
static_assert(offsetof(OVRIN_IPDEVINFO, userName) == 4, "offset");
static_assert(offsetof(OVRIN_IPDEVINFO, password) == 36, "offset");
static_assert(offsetof(OVRIN_IPDEVINFO, ipv4Address) == 116, "offset");
static_assert(offsetof(OVRIN_IPDEVINFO, port) == 260, "offset");
static_assert(sizeof(OVRIN_IPCHANNEL_STREAM) == 496, "OVRIN_IPCHANNEL_STREAM size");
static_assert(offsetof(OVRIN_IPCHANNEL_STREAM, slotLow) == 1, "offset");
static_assert(offsetof(OVRIN_IPCHANNEL_STREAM, channel) == 2, "offset");
static_assert(offsetof(OVRIN_IPCHANNEL_STREAM, slotHigh) == 3, "offset");
static_assert(offsetof(OVRIN_IPCHANNEL_STREAM, streamFlags) == 4, "offset");
static_assert(sizeof(OVRIN_IPPARACFG) == 50792, "OVRIN_IPPARACFG size");
static_assert(offsetof(OVRIN_IPPARACFG, analogChannelCount) == 8, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, ipChannelCount) == 12, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, startIpChannel) == 16, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, analogChannelEnable) == 20, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, devices) == 84, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, streams) == 19032, "offset");
static_assert(offsetof(OVRIN_IPPARACFG, streams) + offsetof(OVRIN_IPCHANNEL_STREAM, slotLow) == 19033, "offset");
#endif

#endif
