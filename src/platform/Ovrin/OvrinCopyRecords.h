#ifndef OVRIN_COPY_RECORDS_H
#define OVRIN_COPY_RECORDS_H

/*
 * Parameter groups that can be copied from one device to another (Mirrane): command numbers of OVRIN_GetDVRConfig /
 * OVRIN_SetDVRConfig and the records as the device keeps them (packed, little-endian, fixed sizes). Most groups move
 * as opaque bytes after their size word; the fields a copy merges are spelled out, and their offsets are checked.
 */

#include <stddef.h>
#include <stdint.h>

/* Read and write command of each group; both address one stored record. */
enum OvrinCopyCommand {
    OVRIN_GET_TIMECFG = 118, /* device clock */
    OVRIN_SET_TIMECFG = 119,
    OVRIN_GET_DSTCFG = 128, /* daylight saving time */
    OVRIN_SET_DSTCFG = 129,
    OVRIN_GET_FTPCFG = 134,
    OVRIN_SET_FTPCFG = 135,
    OVRIN_GET_NTPCFG = 224,
    OVRIN_SET_NTPCFG = 225,
    OVRIN_SET_WIFICFG = 306, /* the write is the lower number */
    OVRIN_GET_WIFICFG = 307,
    OVRIN_GET_NETCFG = 1000,
    OVRIN_SET_NETCFG = 1001,
    OVRIN_GET_PICCFG = 1002, /* picture of one channel */
    OVRIN_SET_PICCFG = 1003,
    OVRIN_GET_RECORDCFG = 1004, /* recording schedule of one channel */
    OVRIN_SET_RECORDCFG = 1005,
    OVRIN_GET_USERCFG = 1006,
    OVRIN_SET_USERCFG = 1007,
    OVRIN_GET_OSDTEXTCFG = 1030, /* text overlays of one channel */
    OVRIN_SET_OSDTEXTCFG = 1031,
    OVRIN_GET_EXCEPTIONCFG = 1034,
    OVRIN_SET_EXCEPTIONCFG = 1035,
    OVRIN_GET_RS232CFG = 1036,
    OVRIN_SET_RS232CFG = 1037,
    OVRIN_GET_COMPRESSCFG = 1040, /* compression of one channel */
    OVRIN_SET_COMPRESSCFG = 1041,
    OVRIN_GET_DECODERCFG = 1042, /* decoder serial settings of one channel */
    OVRIN_SET_DECODERCFG = 1043,
    OVRIN_GET_CCDCFG = 1067, /* camera image of one channel */
    OVRIN_SET_CCDCFG = 1068,
    OVRIN_GET_SNMPCFG = 1114,
    OVRIN_SET_SNMPCFG = 1115,
    OVRIN_GET_NATCFG = 6111,
    OVRIN_SET_NATCFG = 6112,
    OVRIN_GET_OSDPICTURECFG = 6179, /* overlay picture settings of one channel */
    OVRIN_SET_OSDPICTURECFG = 6180
};

#pragma pack(push, 1)

/* Groups moved unchanged: the byte count first, then the device's own data. */
typedef struct OVRIN_CCDCFG
{
    uint32_t size;
    uint8_t data[148];
} OVRIN_CCDCFG; /* 152 bytes */
typedef struct OVRIN_COMPRESSCFG
{
    uint32_t size;
    uint8_t data[112];
} OVRIN_COMPRESSCFG; /* 116 bytes */
typedef struct OVRIN_DSTCFG
{
    uint32_t size;
    uint8_t data[64];
} OVRIN_DSTCFG; /* 68 bytes */
typedef struct OVRIN_EXCEPTIONCFG
{
    uint32_t size;
    uint8_t data[3200];
} OVRIN_EXCEPTIONCFG; /* 3,204 bytes */
typedef struct OVRIN_FTPCFG
{
    uint32_t size;
    uint8_t data[104];
} OVRIN_FTPCFG; /* 108 bytes */
typedef struct OVRIN_NATCFG
{
    uint32_t size;
    uint8_t data[356];
} OVRIN_NATCFG; /* 360 bytes */
typedef struct OVRIN_NTPCFG
{
    uint32_t size;
    uint8_t data[76];
} OVRIN_NTPCFG; /* 80 bytes */
typedef struct OVRIN_DECODERCFG
{
    uint32_t size;
    uint8_t data[780];
} OVRIN_DECODERCFG; /* 784 bytes */
typedef struct OVRIN_RECORDCFG
{
    uint32_t size;
    uint8_t data[504];
} OVRIN_RECORDCFG; /* 508 bytes */
typedef struct OVRIN_RS232CFG
{
    uint32_t size;
    uint8_t data[488];
} OVRIN_RS232CFG; /* 492 bytes */
typedef struct OVRIN_SNMPCFG
{
    uint32_t size;
    uint8_t data[316];
} OVRIN_SNMPCFG; /* 320 bytes */
typedef struct OVRIN_WIFICFG
{
    uint32_t size;
    uint8_t data[292];
} OVRIN_WIFICFG; /* 296 bytes */

/* Device clock: six 32-bit values. 24 bytes. */
typedef struct OVRIN_TIMECFG
{
    uint32_t year;
    uint32_t month;
    uint32_t day;
    uint32_t hour;
    uint32_t minute;
    uint32_t second;
} OVRIN_TIMECFG;

/* One network interface of OVRIN_NETCFG. 304 bytes. */
typedef struct OVRIN_NET_INTERFACE
{
    char ip[144];
    char mask[144];
    uint8_t gatewayOrder[8];
    uint8_t mac[6];
    uint8_t reserved[2];
} OVRIN_NET_INTERFACE;

/* Network settings. 1,956 bytes. */
typedef struct OVRIN_NETCFG
{
    uint32_t size;
    OVRIN_NET_INTERFACE iface[2];
    uint8_t settings[1956 - 4 - 2 * 304]; /* ports, DHCP, PPPoE and the rest */
} OVRIN_NETCFG;

/* One privacy mask area of OVRIN_PICCFG. 8 bytes. */
typedef struct OVRIN_PRIVACY_MASK
{
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
} OVRIN_PRIVACY_MASK;

/* Picture of one channel: name, detection, tamper and mask areas, overlay positions. 7,752 bytes. */
typedef struct OVRIN_PICCFG
{
    uint32_t size;
    char channelName[32];
    uint8_t videoFormat[72];
    uint16_t nameX;
    uint16_t nameY;
    uint8_t detection[656];
    uint8_t motionGrid[6144];
    uint8_t motionLinkage[328];
    uint8_t motionRecordChannels[64];
    uint8_t tamperSettings[4];
    uint16_t tamperX;
    uint16_t tamperY;
    uint16_t tamperWidth;
    uint16_t tamperHeight;
    uint8_t maskSettings[328];
    OVRIN_PRIVACY_MASK masks[4];
    uint8_t osdSettings[4];
    uint16_t timeX;
    uint16_t timeY;
    uint8_t rest[68];
} OVRIN_PICCFG;

/* One user of OVRIN_USERCFG. 792 bytes. */
typedef struct OVRIN_USER_ENTRY
{
    char name[32];
    char password[16];
    uint8_t rights[576];
    char boundIp[144];
    uint8_t boundMac[6];
    uint8_t reserved[18];
} OVRIN_USER_ENTRY;

/* The device's users. 25,348 bytes. */
typedef struct OVRIN_USERCFG
{
    uint32_t size;
    OVRIN_USER_ENTRY users[32];
} OVRIN_USERCFG;

/* Overlay picture settings of one channel. 77,140 bytes. */
typedef struct OVRIN_OSDPICTURECFG
{
    uint32_t size;
    uint8_t display[158];
    uint8_t alignment;
    uint8_t rest[77140 - 163];
} OVRIN_OSDPICTURECFG;

/* One text overlay line of OVRIN_OSDTEXTCFG. 52 bytes. */
typedef struct OVRIN_OSDTEXT_LINE
{
    uint16_t show; /* 1: the line is shown */
    uint16_t length;
    uint16_t x;
    uint16_t y;
    char text[44];
} OVRIN_OSDTEXT_LINE;

/* Text overlays of one channel. 420 bytes. */
typedef struct OVRIN_OSDTEXTCFG
{
    uint32_t size;
    OVRIN_OSDTEXT_LINE lines[8];
} OVRIN_OSDTEXTCFG;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian byte images");
static_assert(sizeof(OVRIN_CCDCFG) == 152, "OVRIN_CCDCFG size");
static_assert(sizeof(OVRIN_COMPRESSCFG) == 116, "OVRIN_COMPRESSCFG size");
static_assert(sizeof(OVRIN_DSTCFG) == 68, "OVRIN_DSTCFG size");
static_assert(sizeof(OVRIN_EXCEPTIONCFG) == 3204, "OVRIN_EXCEPTIONCFG size");
static_assert(sizeof(OVRIN_FTPCFG) == 108, "OVRIN_FTPCFG size");
static_assert(sizeof(OVRIN_NATCFG) == 360, "OVRIN_NATCFG size");
static_assert(sizeof(OVRIN_NTPCFG) == 80, "OVRIN_NTPCFG size");
static_assert(sizeof(OVRIN_DECODERCFG) == 784, "OVRIN_DECODERCFG size");
static_assert(sizeof(OVRIN_RECORDCFG) == 508, "OVRIN_RECORDCFG size");
static_assert(sizeof(OVRIN_RS232CFG) == 492, "OVRIN_RS232CFG size");
static_assert(sizeof(OVRIN_SNMPCFG) == 320, "OVRIN_SNMPCFG size");
static_assert(sizeof(OVRIN_WIFICFG) == 296, "OVRIN_WIFICFG size");
static_assert(sizeof(OVRIN_TIMECFG) == 24, "OVRIN_TIMECFG size");

static_assert(sizeof(OVRIN_NET_INTERFACE) == 304, "OVRIN_NET_INTERFACE size");
static_assert(sizeof(OVRIN_NETCFG) == 1956, "OVRIN_NETCFG size");
static_assert(offsetof(OVRIN_NETCFG, iface) + offsetof(OVRIN_NET_INTERFACE, ip) == 4, "interface 0 address");
static_assert(offsetof(OVRIN_NETCFG, iface) + offsetof(OVRIN_NET_INTERFACE, mask) == 148, "interface 0 mask");
static_assert(offsetof(OVRIN_NETCFG, iface) + offsetof(OVRIN_NET_INTERFACE, mac) == 300, "interface 0 MAC");
static_assert(offsetof(OVRIN_NETCFG, iface) + sizeof(OVRIN_NET_INTERFACE) + offsetof(OVRIN_NET_INTERFACE, mac) == 604,
              "interface 1 MAC");

static_assert(sizeof(OVRIN_PICCFG) == 7752, "OVRIN_PICCFG size");
static_assert(offsetof(OVRIN_PICCFG, channelName) == 4, "channel name");
static_assert(offsetof(OVRIN_PICCFG, nameX) == 108 && offsetof(OVRIN_PICCFG, nameY) == 110, "name position");
static_assert(offsetof(OVRIN_PICCFG, motionGrid) == 768, "motion grid");
static_assert(offsetof(OVRIN_PICCFG, motionRecordChannels) == 7240, "motion record channels");
static_assert(offsetof(OVRIN_PICCFG, tamperX) == 7308 && offsetof(OVRIN_PICCFG, tamperY) == 7310
                  && offsetof(OVRIN_PICCFG, tamperWidth) == 7312 && offsetof(OVRIN_PICCFG, tamperHeight) == 7314,
              "tamper area");
static_assert(offsetof(OVRIN_PICCFG, masks) == 7644 && sizeof(OVRIN_PRIVACY_MASK) == 8, "privacy masks");
static_assert(offsetof(OVRIN_PICCFG, timeX) == 7680 && offsetof(OVRIN_PICCFG, timeY) == 7682, "time position");

static_assert(sizeof(OVRIN_USER_ENTRY) == 792, "OVRIN_USER_ENTRY size");
static_assert(sizeof(OVRIN_USERCFG) == 25348, "OVRIN_USERCFG size");
static_assert(offsetof(OVRIN_USERCFG, users) + offsetof(OVRIN_USER_ENTRY, name) == 4, "user name");
static_assert(offsetof(OVRIN_USERCFG, users) + offsetof(OVRIN_USER_ENTRY, password) == 36, "user password");
static_assert(offsetof(OVRIN_USERCFG, users) + offsetof(OVRIN_USER_ENTRY, boundIp) == 628, "user bound address");
static_assert(offsetof(OVRIN_USERCFG, users) + offsetof(OVRIN_USER_ENTRY, boundMac) == 772, "user bound MAC");

static_assert(sizeof(OVRIN_OSDPICTURECFG) == 77140, "OVRIN_OSDPICTURECFG size");
static_assert(offsetof(OVRIN_OSDPICTURECFG, alignment) == 162, "overlay alignment");
static_assert(sizeof(OVRIN_OSDTEXT_LINE) == 52, "OVRIN_OSDTEXT_LINE size");
static_assert(sizeof(OVRIN_OSDTEXTCFG) == 420, "OVRIN_OSDTEXTCFG size");
static_assert(offsetof(OVRIN_OSDTEXTCFG, lines) == 4, "text overlay lines");
static_assert(offsetof(OVRIN_OSDTEXT_LINE, length) == 2 && offsetof(OVRIN_OSDTEXT_LINE, x) == 4
                  && offsetof(OVRIN_OSDTEXT_LINE, y) == 6 && offsetof(OVRIN_OSDTEXT_LINE, text) == 8,
              "text overlay line fields");
#endif

#endif
