#ifndef OVRIN_NETWORK_RECORDS_H
#define OVRIN_NETWORK_RECORDS_H

/*
 * Records of the network, platform-access and channel settings that batch tasks change field by field: network
 * address, GB28181 access and encoding IDs, channel OSD, compression and port mapping. Little-endian byte images,
 * packed; every offset the tasks or the simulator touch is checked below. The same header serves the simulator.
 * Compression, port mapping and channel OSD are copyable groups too (OvrinCopyRecords.h, which gives their command
 * numbers and moves them whole); the records here name the fields the tasks change inside them.
 */

#include <stddef.h>
#include <stdint.h>

enum OvrinNetworkCommand {
    OVRIN_GET_WEBPORTCFG = 102,  /* short network configuration (the web port), channel 0 */
    OVRIN_GET_NETCFG_V30 = 1015, /* network configuration, channel 1 */
    OVRIN_SET_NETCFG_V30 = 1016,
    OVRIN_GET_GB28181_ACCESS = 3249, /* per channel */
    OVRIN_SET_GB28181_ACCESS = 3250,
    OVRIN_GET_ENCODING_IDS = 3251, /* device config: N conditions, N records */
    OVRIN_SET_ENCODING_IDS = 3252
};

#pragma pack(push, 1)

/* One network interface of OVRIN_NETCFG_V30. 304 bytes. */
typedef struct OVRIN_ETHERNET_V30
{
    char ipv4Address[16];
    char ipv6Address[128];
    char ipv4Mask[16];
    uint8_t ipv6Mask[128];
    uint32_t mediaType;
    uint16_t sdkPort;
    uint16_t mtu;
    uint8_t mac[6];
    uint8_t reserved302[2];
} OVRIN_ETHERNET_V30;

/* Commands 1015 / 1016: network configuration. 2,640 bytes; texts zero-terminated within their fields. */
typedef struct OVRIN_NETCFG_V30
{
    uint32_t size;
    OVRIN_ETHERNET_V30 ethernet[2];
    char dnsServer1[16];
    char dnsServer2[16];
    uint8_t reserved644[908];
    char gatewayAddress[16];
    uint8_t reserved1568[1072];
} OVRIN_NETCFG_V30;

/* Command 102: short network configuration. 376 bytes; only the device's web (HTTP) port is named. */
typedef struct OVRIN_WEBPORTCFG
{
    uint32_t size;
    uint8_t reserved4[368];
    uint16_t httpPort;
    uint8_t reserved374[2];
} OVRIN_WEBPORTCFG;

/* Commands 3249 / 3250: GB28181 access of one channel. 752 bytes; texts fill their fields without terminator. */
typedef struct OVRIN_GB28181_ACCESS
{
    uint32_t size;
    uint8_t enable;
    uint8_t transProtocol;
    uint16_t localSipPort;
    char sipServerId[64];
    char sipServerDomain[128];
    char sipServerIp[128];
    uint16_t sipServerPort;
    uint8_t protocolVersion;
    uint8_t reserved331;
    char sipUserName[64];
    char sipUserNotificationId[64];
    char sipPassword[32];
    uint32_t registrationValidity;
    uint8_t heartbeatTime;
    uint8_t maxHeartbeat;
    uint8_t streamType;
    uint8_t reserved499[5];
    uint32_t accessFlag; /* written as 1 */
    uint8_t reserved508[244];
} OVRIN_GB28181_ACCESS;

/* Condition of commands 3251 / 3252: one per record. 72 bytes. */
typedef struct OVRIN_ENCODING_ID_COND
{
    uint32_t size;
    uint8_t reserved4[32];
    uint32_t channel;
    uint8_t reserved40[32];
} OVRIN_ENCODING_ID_COND;

/* Record of commands 3251 / 3252: the video channel encoding ID. 324 bytes. */
typedef struct OVRIN_ENCODING_ID
{
    uint32_t size;
    char encodingId[64];
    uint8_t reserved68[256];
} OVRIN_ENCODING_ID;

/* Commands 6179 / 6180 (OVRIN_GET_OSDPICTURECFG): OSD of one channel. 77,140 bytes. */
typedef struct OVRIN_OSD_CHANNEL
{
    uint32_t size;
    char channelName[32];
    uint8_t reserved36[68];
    uint32_t showChannelName;
    uint8_t reserved108[40];
    uint32_t osdFlag; /* written as 1 */
    uint8_t reserved152[8];
    uint8_t fontSize; /* 0 16*16, 1 32*32, 2 64*64, 3 48*48, 4 24*24, 5 96*96, 255 other */
    uint8_t reserved161;
    uint8_t alignment; /* 1 right, 2 left, 3 national standard */
    uint8_t reserved163[76977];
} OVRIN_OSD_CHANNEL;

/* Commands 1040 / 1041 (OVRIN_GET_COMPRESSCFG): compression of one channel. 116 bytes. */
typedef struct OVRIN_COMPRESSION
{
    uint32_t size;
    uint8_t streamType;
    uint8_t resolution;
    uint8_t bitrateType;
    uint8_t picQuality;
    uint32_t videoBitrate;
    uint32_t videoFrameRate;
    uint32_t reserved16;
    uint8_t videoEncType;
    uint8_t reserved21[7];
    uint8_t smartCodec;
    uint8_t reserved29[87];
} OVRIN_COMPRESSION;

/* Commands 6111 / 6112 (OVRIN_GET_NATCFG): port mapping. 360 bytes. */
typedef struct OVRIN_PORT_MAPPING
{
    uint32_t size;
    uint16_t upnpEnabled; /* 1 on, 0 off */
    uint8_t reserved6[354];
} OVRIN_PORT_MAPPING;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(OVRIN_WEBPORTCFG) == 376, "OVRIN_WEBPORTCFG size");
static_assert(offsetof(OVRIN_WEBPORTCFG, httpPort) == 372, "offset");
static_assert(sizeof(OVRIN_ETHERNET_V30) == 304, "OVRIN_ETHERNET_V30 size");
static_assert(sizeof(OVRIN_NETCFG_V30) == 2640, "OVRIN_NETCFG_V30 size");
static_assert(offsetof(OVRIN_NETCFG_V30, ethernet) + offsetof(OVRIN_ETHERNET_V30, ipv4Address) == 4, "offset");
static_assert(offsetof(OVRIN_NETCFG_V30, ethernet) + offsetof(OVRIN_ETHERNET_V30, ipv4Mask) == 148, "offset");
static_assert(offsetof(OVRIN_NETCFG_V30, ethernet) + offsetof(OVRIN_ETHERNET_V30, sdkPort) == 296, "offset");
static_assert(offsetof(OVRIN_NETCFG_V30, dnsServer1) == 612, "offset");
static_assert(offsetof(OVRIN_NETCFG_V30, gatewayAddress) == 1552, "offset");
static_assert(sizeof(OVRIN_GB28181_ACCESS) == 752, "OVRIN_GB28181_ACCESS size");
static_assert(offsetof(OVRIN_GB28181_ACCESS, enable) == 4, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, transProtocol) == 5, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, localSipPort) == 6, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipServerId) == 8, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipServerDomain) == 72, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipServerIp) == 200, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipServerPort) == 328, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, protocolVersion) == 330, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipUserName) == 332, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipUserNotificationId) == 396, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, sipPassword) == 460, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, registrationValidity) == 492, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, heartbeatTime) == 496, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, maxHeartbeat) == 497, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, streamType) == 498, "offset");
static_assert(offsetof(OVRIN_GB28181_ACCESS, accessFlag) == 504, "offset");
static_assert(sizeof(OVRIN_ENCODING_ID_COND) == 72, "OVRIN_ENCODING_ID_COND size");
static_assert(offsetof(OVRIN_ENCODING_ID_COND, channel) == 36, "offset");
static_assert(sizeof(OVRIN_ENCODING_ID) == 324, "OVRIN_ENCODING_ID size");
static_assert(offsetof(OVRIN_ENCODING_ID, encodingId) == 4, "offset");
static_assert(sizeof(OVRIN_OSD_CHANNEL) == 77140, "OVRIN_OSD_CHANNEL size");
static_assert(offsetof(OVRIN_OSD_CHANNEL, channelName) == 4, "offset");
static_assert(offsetof(OVRIN_OSD_CHANNEL, showChannelName) == 104, "offset");
static_assert(offsetof(OVRIN_OSD_CHANNEL, osdFlag) == 148, "offset");
static_assert(offsetof(OVRIN_OSD_CHANNEL, fontSize) == 160, "offset");
static_assert(offsetof(OVRIN_OSD_CHANNEL, alignment) == 162, "offset");
static_assert(sizeof(OVRIN_COMPRESSION) == 116, "OVRIN_COMPRESSION size");
static_assert(offsetof(OVRIN_COMPRESSION, streamType) == 4, "offset");
static_assert(offsetof(OVRIN_COMPRESSION, picQuality) == 7, "offset");
static_assert(offsetof(OVRIN_COMPRESSION, videoBitrate) == 8, "offset");
static_assert(offsetof(OVRIN_COMPRESSION, videoFrameRate) == 12, "offset");
static_assert(offsetof(OVRIN_COMPRESSION, videoEncType) == 20, "offset");
static_assert(offsetof(OVRIN_COMPRESSION, smartCodec) == 28, "offset");
static_assert(sizeof(OVRIN_PORT_MAPPING) == 360, "OVRIN_PORT_MAPPING size");
static_assert(offsetof(OVRIN_PORT_MAPPING, upnpEnabled) == 4, "offset");
#endif

#endif
