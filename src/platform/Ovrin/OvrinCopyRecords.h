#pragma once

// Configuration records and command numbers of the parameter groups that can be copied from one device to
// another. Byte images as the device keeps them: little-endian, no padding, fixed sizes. The parameter-copy
// library moves most of them as opaque bytes; only the fields it merges are spelled out, and their offsets
// are checked below because both the library and the simulator depend on them.

#include <cstddef>
#include <cstdint>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the records are little-endian byte images");

namespace OvrinCopy {

// Command numbers of OVRIN_GetDVRConfig / OVRIN_SetDVRConfig.
enum Command : uint32_t {
    DstRead = 128,
    DstWrite = 129,
    FtpRead = 134,
    FtpWrite = 135,
    TimeRead = 118,
    TimeWrite = 119,
    NtpRead = 224,
    NtpWrite = 225,
    WifiWrite = 306,
    WifiRead = 307,
    NetRead = 1000,
    NetWrite = 1001,
    PicRead = 1002,
    PicWrite = 1003,
    RecordRead = 1004,
    RecordWrite = 1005,
    UserRead = 1006,
    UserWrite = 1007,
    OsdTextRead = 1030,
    OsdTextWrite = 1031,
    ExceptionRead = 1034,
    ExceptionWrite = 1035,
    Rs232Read = 1036,
    Rs232Write = 1037,
    CompressRead = 1040,
    CompressWrite = 1041,
    DecoderRead = 1042,
    DecoderWrite = 1043,
    CcdRead = 1067,
    CcdWrite = 1068,
    SnmpRead = 1114,
    SnmpWrite = 1115,
    NatRead = 6111,
    NatWrite = 6112,
    OsdPictureRead = 6179,
    OsdPictureWrite = 6180,
};

#pragma pack(push, 1)

// A record that the copy moves unchanged: its byte count first, then the device's own data.
template <std::size_t Bytes>
struct OpaqueRecord {
    uint32_t size;
    uint8_t data[Bytes - 4];
};

using CcdRecord = OpaqueRecord<152>;
using CompressRecord = OpaqueRecord<116>;
using DstRecord = OpaqueRecord<68>;
using ExceptionRecord = OpaqueRecord<3204>;
using FtpRecord = OpaqueRecord<108>;
using NatRecord = OpaqueRecord<360>;
using NtpRecord = OpaqueRecord<80>;
using DecoderRecord = OpaqueRecord<784>;
using RecordScheduleRecord = OpaqueRecord<508>;
using Rs232Record = OpaqueRecord<492>;
using SnmpRecord = OpaqueRecord<320>;
using WifiRecord = OpaqueRecord<296>;

// Device clock: six 32-bit values.
struct TimeRecord {
    uint32_t year;
    uint32_t month;
    uint32_t day;
    uint32_t hour;
    uint32_t minute;
    uint32_t second;
};

struct NetInterface {
    char ip[144];
    char mask[144];
    uint8_t gatewayOrder[8];
    uint8_t mac[6];
    uint8_t reserved[2];
};

struct NetRecord {
    uint32_t size;
    NetInterface iface[2];
    uint8_t settings[1956 - 4 - 2 * 304]; // ports, DHCP, PPPoE and the rest
};

struct PrivacyMask {
    uint16_t x;
    uint16_t y;
    uint16_t width;
    uint16_t height;
};

struct PicRecord {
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
    PrivacyMask masks[4];
    uint8_t osdSettings[4];
    uint16_t timeX;
    uint16_t timeY;
    uint8_t rest[68];
};

struct UserEntry {
    char name[32];
    char password[16];
    uint8_t rights[576];
    char boundIp[144];
    uint8_t boundMac[6];
    uint8_t reserved[18];
};

struct UserRecord {
    uint32_t size;
    UserEntry users[32];
};

struct OsdPictureRecord {
    uint32_t size;
    uint8_t display[158];
    uint8_t alignment;
    uint8_t rest[77140 - 163];
};

struct OsdTextLine {
    uint16_t show; // 1: the line is shown
    uint16_t length;
    uint16_t x;
    uint16_t y;
    char text[44];
};

struct OsdTextRecord {
    uint32_t size;
    OsdTextLine lines[8];
};

#pragma pack(pop)

static_assert(sizeof(CcdRecord) == 152, "CCD record size");
static_assert(sizeof(CompressRecord) == 116, "compression record size");
static_assert(sizeof(DstRecord) == 68, "DST record size");
static_assert(sizeof(ExceptionRecord) == 3204, "exception record size");
static_assert(sizeof(FtpRecord) == 108, "FTP record size");
static_assert(sizeof(NatRecord) == 360, "NAT record size");
static_assert(sizeof(NtpRecord) == 80, "NTP record size");
static_assert(sizeof(DecoderRecord) == 784, "decoder record size");
static_assert(sizeof(RecordScheduleRecord) == 508, "recording record size");
static_assert(sizeof(Rs232Record) == 492, "RS-232 record size");
static_assert(sizeof(SnmpRecord) == 320, "SNMP record size");
static_assert(sizeof(WifiRecord) == 296, "Wi-Fi record size");
static_assert(sizeof(TimeRecord) == 24, "time record size");

static_assert(sizeof(NetInterface) == 304, "network interface size");
static_assert(sizeof(NetRecord) == 1956, "network record size");
static_assert(offsetof(NetRecord, iface) + offsetof(NetInterface, ip) == 4, "interface 0 address");
static_assert(offsetof(NetRecord, iface) + offsetof(NetInterface, mask) == 148, "interface 0 mask");
static_assert(offsetof(NetRecord, iface) + offsetof(NetInterface, mac) == 300, "interface 0 MAC");
static_assert(offsetof(NetRecord, iface) + sizeof(NetInterface) + offsetof(NetInterface, mac) == 604,
              "interface 1 MAC");

static_assert(sizeof(PicRecord) == 7752, "picture record size");
static_assert(offsetof(PicRecord, channelName) == 4, "channel name");
static_assert(offsetof(PicRecord, nameX) == 108 && offsetof(PicRecord, nameY) == 110, "name position");
static_assert(offsetof(PicRecord, motionGrid) == 768, "motion grid");
static_assert(offsetof(PicRecord, motionRecordChannels) == 7240, "motion record channels");
static_assert(offsetof(PicRecord, tamperX) == 7308 && offsetof(PicRecord, tamperY) == 7310 &&
                  offsetof(PicRecord, tamperWidth) == 7312 && offsetof(PicRecord, tamperHeight) == 7314,
              "tamper area");
static_assert(offsetof(PicRecord, masks) == 7644 && sizeof(PrivacyMask) == 8, "privacy masks");
static_assert(offsetof(PicRecord, timeX) == 7680 && offsetof(PicRecord, timeY) == 7682, "time position");

static_assert(sizeof(UserEntry) == 792, "user entry size");
static_assert(sizeof(UserRecord) == 25348, "user record size");
static_assert(offsetof(UserRecord, users) + offsetof(UserEntry, name) == 4, "user name");
static_assert(offsetof(UserRecord, users) + offsetof(UserEntry, password) == 36, "user password");
static_assert(offsetof(UserRecord, users) + offsetof(UserEntry, boundIp) == 628, "user bound address");
static_assert(offsetof(UserRecord, users) + offsetof(UserEntry, boundMac) == 772, "user bound MAC");

static_assert(sizeof(OsdPictureRecord) == 77140, "OSD picture record size");
static_assert(offsetof(OsdPictureRecord, alignment) == 162, "OSD alignment");
static_assert(sizeof(OsdTextLine) == 52, "OSD text line size");
static_assert(sizeof(OsdTextRecord) == 420, "OSD text record size");
static_assert(offsetof(OsdTextRecord, lines) == 4, "OSD text lines");
static_assert(offsetof(OsdTextLine, length) == 2 && offsetof(OsdTextLine, x) == 4 && offsetof(OsdTextLine, y) == 6 &&
                  offsetof(OsdTextLine, text) == 8,
              "OSD text line fields");

// Where a group lives on the device: once, or once per video channel.
enum class Scope { Device, Channel };

// One copyable group as the device serves it: the read and write command share one stored record.
struct GroupCommand {
    uint32_t readCommand;
    uint32_t writeCommand;
    uint32_t bytes;
    Scope scope;
};

constexpr GroupCommand kGroupCommands[] = {
    {CcdRead, CcdWrite, sizeof(CcdRecord), Scope::Channel},
    {CompressRead, CompressWrite, sizeof(CompressRecord), Scope::Channel},
    {DstRead, DstWrite, sizeof(DstRecord), Scope::Device},
    {ExceptionRead, ExceptionWrite, sizeof(ExceptionRecord), Scope::Device},
    {FtpRead, FtpWrite, sizeof(FtpRecord), Scope::Device},
    {NatRead, NatWrite, sizeof(NatRecord), Scope::Device},
    {NetRead, NetWrite, sizeof(NetRecord), Scope::Device},
    {NtpRead, NtpWrite, sizeof(NtpRecord), Scope::Device},
    {TimeRead, TimeWrite, sizeof(TimeRecord), Scope::Device},
    {PicRead, PicWrite, sizeof(PicRecord), Scope::Channel},
    {DecoderRead, DecoderWrite, sizeof(DecoderRecord), Scope::Channel},
    {RecordRead, RecordWrite, sizeof(RecordScheduleRecord), Scope::Channel},
    {Rs232Read, Rs232Write, sizeof(Rs232Record), Scope::Device},
    {UserRead, UserWrite, sizeof(UserRecord), Scope::Device},
    {SnmpRead, SnmpWrite, sizeof(SnmpRecord), Scope::Device},
    {WifiRead, WifiWrite, sizeof(WifiRecord), Scope::Device},
    {OsdPictureRead, OsdPictureWrite, sizeof(OsdPictureRecord), Scope::Channel},
    {OsdTextRead, OsdTextWrite, sizeof(OsdTextRecord), Scope::Channel},
};

} // namespace OvrinCopy
