#pragma once

// Records of the device state checks: the work state (command 6189 of OVRIN_GetDeviceConfig) and the disk
// configuration (command 4153 of OVRIN_GetDVRConfig). Byte images as the device sends them: little-endian, no
// padding, fixed sizes. Both the plug-in's state check and the simulator use this header.

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian byte images");

enum OvrinStateCommand : uint32_t {
    OVRIN_GET_HDCFG = 4153,    // OVRIN_GetDVRConfig, channel 0: OVRIN_HDCFG_V50
    OVRIN_GET_WORKSTATE = 6189 // OVRIN_GetDeviceConfig, count 0: OVRIN_WORKSTATE_COND in, OVRIN_WORKSTATE_V40 out
};

enum { OVRIN_MAX_WORKSTATE_CHANNELS = 512, OVRIN_MAX_CHANNEL_CLIENTS = 6, OVRIN_MAX_DISKS = 33 };

// Device states (OVRIN_WORKSTATE_V40::deviceState).
enum OvrinDeviceState { OVRIN_DEVICE_NORMAL = 0, OVRIN_DEVICE_CPU_ABNORMAL = 1, OVRIN_DEVICE_HARDWARE_ERROR = 2 };

// Disk states (OVRIN_SINGLE_HD::status); values above 2 are shown as "other".
enum OvrinDiskStatus {
    OVRIN_DISK_NORMAL = 0,
    OVRIN_DISK_UNFORMATTED = 1,
    OVRIN_DISK_ABNORMAL = 2,
    OVRIN_DISK_SLEEPING = 3,
    OVRIN_DISK_FULL = 4
};

#pragma pack(push, 1)

// Condition of command 6189: its own size, then zeros. 2252 bytes.
struct OVRIN_WORKSTATE_COND
{
    uint32_t size;
    uint8_t reserved4[2248];
};

// A client connected to a channel: its address as zero-terminated text ("0.0.0.0" for an unused entry).
struct OVRIN_CHANNEL_CLIENT
{
    char address[144];
};

// One channel of the work state. 892 bytes.
struct OVRIN_CHANNELSTATE_V40
{
    uint8_t recordState;   // 1 recording, 0 not
    uint8_t signalState;   // 0 normal, 1 signal lost
    uint8_t hardwareState; // 0 normal, 1 abnormal
    uint8_t reserved3;
    int32_t bitRate; // bits per second
    uint32_t reserved8;
    OVRIN_CHANNEL_CLIENT clients[OVRIN_MAX_CHANNEL_CLIENTS];
    int32_t ipcLinkCount;
    uint8_t exceedMaxLink; // 1 more connections than allowed
    uint8_t reserved881[7];
    uint32_t channelNo; // 0 or 0xFFFFFFFF: no further channel
};

// Work state of a device. 490,264 bytes.
struct OVRIN_WORKSTATE_V40
{
    uint32_t size;
    uint32_t deviceState; // OvrinDeviceState
    uint8_t reserved8[396];
    OVRIN_CHANNELSTATE_V40 channels[OVRIN_MAX_WORKSTATE_CHANNELS];
    uint8_t reserved457108[33156];
};

// One disk of the disk configuration. 280 bytes.
struct OVRIN_SINGLE_HD
{
    uint32_t hdNo;
    int32_t capacity;  // MB
    int32_t freeSpace; // MB
    int32_t status;    // OvrinDiskStatus
    uint8_t reserved16[264];
};

// Disk configuration. 9376 bytes.
struct OVRIN_HDCFG_V50
{
    uint32_t size;
    uint32_t diskCount; // entries in use
    OVRIN_SINGLE_HD disks[OVRIN_MAX_DISKS];
    uint8_t reserved9248[128];
};

#pragma pack(pop)

static_assert(sizeof(OVRIN_WORKSTATE_COND) == 2252, "OVRIN_WORKSTATE_COND size");
static_assert(sizeof(OVRIN_CHANNEL_CLIENT) == 144, "OVRIN_CHANNEL_CLIENT size");
static_assert(sizeof(OVRIN_CHANNELSTATE_V40) == 892, "OVRIN_CHANNELSTATE_V40 size");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, recordState) == 0, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, signalState) == 1, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, hardwareState) == 2, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, bitRate) == 4, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, clients) == 12, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, ipcLinkCount) == 876, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, exceedMaxLink) == 880, "offset");
static_assert(offsetof(OVRIN_CHANNELSTATE_V40, channelNo) == 888, "offset");
static_assert(sizeof(OVRIN_WORKSTATE_V40) == 490264, "OVRIN_WORKSTATE_V40 size");
static_assert(offsetof(OVRIN_WORKSTATE_V40, deviceState) == 4, "offset");
static_assert(offsetof(OVRIN_WORKSTATE_V40, channels) == 404, "offset");
static_assert(sizeof(OVRIN_SINGLE_HD) == 280, "OVRIN_SINGLE_HD size");
static_assert(offsetof(OVRIN_SINGLE_HD, capacity) == 4, "offset");
static_assert(offsetof(OVRIN_SINGLE_HD, freeSpace) == 8, "offset");
static_assert(offsetof(OVRIN_SINGLE_HD, status) == 12, "offset");
static_assert(sizeof(OVRIN_HDCFG_V50) == 9376, "OVRIN_HDCFG_V50 size");
static_assert(offsetof(OVRIN_HDCFG_V50, diskCount) == 4, "offset");
static_assert(offsetof(OVRIN_HDCFG_V50, disks) == 8, "offset");
