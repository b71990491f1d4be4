#ifndef OVRIN_RECORDS_H
#define OVRIN_RECORDS_H

/*
 * Records exchanged with devices through Ovrin that several areas use: the login records, the device configuration,
 * the records of the API's own calls. An area's own commands and records live in Ovrin<Area>Records.h in the same
 * style (OVRIN_ names, C declarations, packed data-only records with static_assert on size and every offset read);
 * Ovrin.h includes them all, the device simulator includes the one it serves. Records that carry pointers or window
 * handles use natural alignment; their size field holds sizeof.
 */

#include <stddef.h>
#include <stdint.h>

/* Command numbers of OVRIN_GetDVRConfig / OVRIN_SetDVRConfig that every area reads. */
enum OvrinCommand {
    OVRIN_GET_DEVICECFG = 1100 /* device configuration (identity, channels, versions) */
};

/* Commands of OVRIN_GetSTDConfig. */
enum OvrinStdCommand {
    OVRIN_GET_FIRMWARE_CODE = 9303 /* condition OVRIN_FIRMWARE_CODE_COND, output OVRIN_FIRMWARE_CODE */
};

/* OVRIN_PTZControl_Other commands. */
enum OvrinPtzCommand {
    OVRIN_PTZ_WIPER = 3 /* stop 0 starts the wiper, 1 stops it */
};

/* OVRIN_RemoteControl commands. */
enum OvrinRemoteCommand { OVRIN_REMOTE_COMPLETE_RESTORE = 3420 };

/* OVRIN_UploadFile types and OVRIN_GetUploadState states. */
enum OvrinUploadType {
    OVRIN_UPLOAD_CONFIG_FILE = 3,
    OVRIN_UPLOAD_CONFIG_FILE_WITH_KEY = 41,
    OVRIN_UPLOAD_APP_PACKAGE = 51
};
enum OvrinUploadState {
    OVRIN_UPLOAD_DONE = 1,
    OVRIN_UPLOAD_RUNNING = 2,
    OVRIN_UPLOAD_FAILED = 3,
    OVRIN_UPLOAD_DISCONNECTED = 4,
    OVRIN_UPLOAD_NOT_SUPPORTED = 10,
    OVRIN_UPLOAD_WRONG_KEY = 34
};

/* Language byte of OVRIN_DEVICEINFO_V30::language. */
enum OvrinDeviceLanguage { OVRIN_LANGUAGE_UNKNOWN = 0, OVRIN_LANGUAGE_ENGLISH = 1, OVRIN_LANGUAGE_CHINESE = 2 };

#pragma pack(push, 1)

/* Device facts returned by a login (OVRIN_Login_V30, and the head of OVRIN_DEVICEINFO_V40). 80 bytes. */
typedef struct OVRIN_DEVICEINFO_V30
{
    char serialNumber[48];
    uint8_t alarmInCount;
    uint8_t alarmOutCount;
    uint8_t diskCount;
    uint8_t deviceKind;
    uint8_t analogChannelCount;
    uint8_t startChannel;
    uint8_t audioChannelCount;
    uint8_t ipChannelCountLow;
    uint8_t zeroChannelCount;
    uint8_t mainStreamProtocol;
    uint8_t subStreamProtocol;
    uint8_t support1;
    uint8_t support2;
    uint8_t reserved61;
    uint16_t deviceType;
    uint8_t support3;
    uint8_t multiStream;
    uint16_t startIpChannel;
    uint8_t support4;
    uint8_t support5;
    uint8_t language; /* OvrinDeviceLanguage */
    uint8_t ipChannelCountHigh;
    uint8_t reserved72[8];
} OVRIN_DEVICEINFO_V30;

/* Login result of OVRIN_Login_V40. 344 bytes. */
typedef struct OVRIN_DEVICEINFO_V40
{
    OVRIN_DEVICEINFO_V30 device;
    uint8_t supportLock;
    uint8_t retryLoginTimes; /* login attempts left before the user is locked */
    uint8_t passwordLevel;
    uint8_t reserved83;
    uint32_t remainingLockSeconds;
    uint8_t charEncodeType;
    uint8_t reserved89[255];
} OVRIN_DEVICEINFO_V40;

/* Login input of OVRIN_Login_V40. 400 bytes; texts zero-terminated. */
typedef struct OVRIN_USER_LOGIN_INFO
{
    char deviceAddress[129];
    uint8_t useTransport;
    uint16_t port;
    char userName[64];
    char password[64];
    uint8_t reserved260[14];
    uint8_t loginMode;
    uint8_t reserved275[125];
} OVRIN_USER_LOGIN_INFO;

/* Command 1100: device configuration. 180 bytes. */
typedef struct OVRIN_DEVICECFG
{
    uint32_t size;
    char deviceName[32];
    uint32_t deviceId;
    uint32_t recycleRecord;
    char serialNumber[48];
    uint32_t softwareVersion;   /* V5.4.5 = 0x05040005; two-part versions keep the top byte 0 */
    uint32_t softwareBuildDate; /* 0x00YYMMDD: year in bits 16-31, month 8-15, day 0-7 */
    uint32_t dspVersion;
    uint32_t dspBuildDate;
    uint32_t panelVersion;
    uint32_t hardwareVersion;
    uint8_t alarmInCount;
    uint8_t alarmOutCount;
    uint8_t rs232Count;
    uint8_t rs485Count;
    uint8_t networkPortCount;
    uint8_t diskControllerCount;
    uint8_t diskCount;
    uint8_t deviceKind;
    uint8_t analogChannelCount;
    uint8_t startChannel;
    uint8_t decodeChannelCount;
    uint8_t vgaCount;
    uint8_t usbCount;
    uint8_t auxOutCount;
    uint8_t audioCount;
    uint8_t ipChannelCountLow;
    uint8_t zeroChannelCount;
    uint8_t support1;
    uint8_t esataUse;
    uint8_t ipcPlug;
    uint8_t storageMode;
    uint8_t support2;
    uint16_t deviceType; /* type word */
    char deviceTypeName[24];
    uint8_t support3;
    uint8_t reserved165[5];
    uint8_t ipChannelCountHigh;
    uint8_t reserved171;
    uint16_t deviceClass; /* class word */
    uint8_t reserved174[6];
} OVRIN_DEVICECFG;

/* Condition of OVRIN_GET_FIRMWARE_CODE. 64 bytes: the words 64, 1 and 32. */
typedef struct OVRIN_FIRMWARE_CODE_COND
{
    uint32_t size;
    uint32_t one;
    uint32_t codeLength;
    uint8_t reserved12[52];
} OVRIN_FIRMWARE_CODE_COND;

/* Output of OVRIN_GET_FIRMWARE_CODE. 6,728 bytes; the code is zero-terminated text. */
typedef struct OVRIN_FIRMWARE_CODE
{
    uint32_t size;
    uint8_t reserved4[8];
    char code[6716];
} OVRIN_FIRMWARE_CODE;

/* Key record of a configuration-file upload with a file key (upload type 41). 260 bytes. */
typedef struct OVRIN_CONFIGFILE_KEY
{
    uint32_t size;
    char key[256];
} OVRIN_CONFIGFILE_KEY;

/* Input of OVRIN_RemoteControl with OVRIN_REMOTE_COMPLETE_RESTORE. 72 bytes. */
typedef struct OVRIN_COMPLETE_RESTORE
{
    uint32_t size;
    uint32_t mode;
    uint8_t reserved8[64];
} OVRIN_COMPLETE_RESTORE;

#pragma pack(pop)

/* Input of OVRIN_STDXMLConfig: one device-API request ("GET /ORDAL/...\r\n" plus an optional body). */
typedef struct OVRIN_XML_CONFIG_INPUT
{
    uint32_t size;    /* sizeof(OVRIN_XML_CONFIG_INPUT) */
    void *requestUrl; /* request line: method, blank, URL, CR LF */
    uint32_t requestUrlLength;
    void *inBuffer; /* body, may be null */
    uint32_t inBufferSize;
    uint32_t receiveTimeout; /* milliseconds; 0 = the library's default */
    uint8_t forceEncrypt;
    uint8_t reserved[15];
} OVRIN_XML_CONFIG_INPUT;

/* Output of OVRIN_STDXMLConfig. */
typedef struct OVRIN_XML_CONFIG_OUTPUT
{
    uint32_t size;   /* sizeof(OVRIN_XML_CONFIG_OUTPUT) */
    void *outBuffer; /* reply document, zero-terminated when it fits */
    uint32_t outBufferSize;
    uint32_t returnedXmlSize; /* bytes of the reply */
    void *statusBuffer;       /* status document of the device API, may be null */
    uint32_t statusBufferSize;
    uint8_t reserved[20];
} OVRIN_XML_CONFIG_OUTPUT;

/* Configuration record of OVRIN_GetSTDConfig. */
typedef struct OVRIN_STD_CONFIG
{
    void *condBuffer;
    uint32_t condBufferSize;
    void *inBuffer;
    uint32_t inBufferSize;
    void *outBuffer;
    uint32_t outBufferSize;
    void *statusBuffer;
    uint32_t statusBufferSize;
    void *xmlBuffer;
    uint32_t xmlBufferSize;
    uint8_t dataType;
    uint8_t reserved[23];
} OVRIN_STD_CONFIG;

/* Input of OVRIN_RealPlay_V40. */
typedef struct OVRIN_PREVIEWINFO
{
    int32_t channel;
    uint32_t streamType;
    uint32_t linkMode;
    uintptr_t playWindow; /* native window handle (WId) */
    uint32_t blocked;
    uint8_t reserved[236];
} OVRIN_PREVIEWINFO;

#ifdef __cplusplus
static_assert(sizeof(OVRIN_DEVICEINFO_V30) == 80, "OVRIN_DEVICEINFO_V30 size");
static_assert(offsetof(OVRIN_DEVICEINFO_V30, serialNumber) == 0, "offset");
static_assert(offsetof(OVRIN_DEVICEINFO_V30, analogChannelCount) == 52, "offset");
static_assert(offsetof(OVRIN_DEVICEINFO_V30, language) == 70, "offset");
static_assert(sizeof(OVRIN_DEVICEINFO_V40) == 344, "OVRIN_DEVICEINFO_V40 size");
static_assert(offsetof(OVRIN_DEVICEINFO_V40, charEncodeType) == 88, "offset");
static_assert(sizeof(OVRIN_USER_LOGIN_INFO) == 400, "OVRIN_USER_LOGIN_INFO size");
static_assert(offsetof(OVRIN_USER_LOGIN_INFO, port) == 130, "offset");
static_assert(offsetof(OVRIN_USER_LOGIN_INFO, userName) == 132, "offset");
static_assert(offsetof(OVRIN_USER_LOGIN_INFO, password) == 196, "offset");
static_assert(offsetof(OVRIN_USER_LOGIN_INFO, loginMode) == 274, "offset");
static_assert(sizeof(OVRIN_DEVICECFG) == 180, "OVRIN_DEVICECFG size");
static_assert(offsetof(OVRIN_DEVICECFG, serialNumber) == 44, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, softwareVersion) == 92, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, softwareBuildDate) == 96, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, analogChannelCount) == 124, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, ipChannelCountLow) == 131, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, deviceType) == 138, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, deviceTypeName) == 140, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, ipChannelCountHigh) == 170, "offset");
static_assert(offsetof(OVRIN_DEVICECFG, deviceClass) == 172, "offset");
static_assert(sizeof(OVRIN_CONFIGFILE_KEY) == 260, "OVRIN_CONFIGFILE_KEY size");
static_assert(sizeof(OVRIN_COMPLETE_RESTORE) == 72, "OVRIN_COMPLETE_RESTORE size");
static_assert(offsetof(OVRIN_COMPLETE_RESTORE, mode) == 4, "offset");
static_assert(offsetof(OVRIN_CONFIGFILE_KEY, key) == 4, "offset");
static_assert(sizeof(OVRIN_FIRMWARE_CODE_COND) == 64, "OVRIN_FIRMWARE_CODE_COND size");
static_assert(sizeof(OVRIN_FIRMWARE_CODE) == 6728, "OVRIN_FIRMWARE_CODE size");
static_assert(offsetof(OVRIN_FIRMWARE_CODE, code) == 12, "offset");
#endif

#endif
