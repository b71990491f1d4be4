#pragma once

// Request records handed to the LAN discovery library, byte for byte: little-endian integers, 8-bit NUL-padded
// texts (no terminator when a text fills its field). Every record starts as all zero bytes; a leading 32-bit size
// field is written by the caller. The device simulator uses the same header.

#include <cstddef>
#include <cstdint>

// Configuration types of QUARN_GetDeviceConfig and commands of QUARN_SetDeviceConfig.
enum QuarnConfigNumber {
    QUARN_CONFIG_KEY_REQUEST_SHORT = 1,   // key request, 256-byte data field
    QUARN_CONFIG_KEY_REQUEST = 2,         // key request, 384-byte data field
    QUARN_CONFIG_GUID_EXPORT = 5,         // GUID reset data (needs the admin password)
    QUARN_CONFIG_SECURITY_QUESTIONS = 6,  // which security questions are set (answers never returned)
    QUARN_COMMAND_SECURITY_QUESTIONS = 7, // write security questions
    QUARN_COMMAND_TESSIO_ENABLE = 8,      // cloud service on (1) or off (2)
    QUARN_COMMAND_TESSIO_CODE = 9         // cloud-service verification code
};

// Reset modes of QuarnResetParam::resetMode.
enum QuarnResetMode {
    QUARN_RESET_KEY_FILE = 2,
    QUARN_RESET_TYPED_KEY = 3,
    QUARN_RESET_GUID = 4,
    QUARN_RESET_QUESTIONS = 5
};

// Network parameters of one device, the input of QUARN_ModifyDeviceNetParam_V40. 440 bytes.
struct QuarnNetParam
{
    char ipv4Address[16];     //   0
    char ipv4SubnetMask[16];  //  16
    char ipv4Gateway[16];     //  32
    char ipv6Address[128];    //  48
    char ipv6Gateway[128];    // 176
    uint16_t port;            // 304
    uint8_t ipv6PrefixLength; // 306
    uint8_t dhcpEnabled;      // 307
    uint16_t httpPort;        // 308
    uint8_t reserved310[2];   // 310
    int32_t passThroughValue; // 312
    uint8_t reserved316[124]; // 316
};

// Command 8: switch the cloud service. 152 bytes.
struct QuarnTessioEnableParam
{
    int32_t size;         //   0, 152
    uint8_t enable;       //   4, 1 on, 2 off
    uint8_t reserved5[3]; //   5
    char password[144];   //   8
};

// Command 9: the cloud-service verification code. 160 bytes.
struct QuarnTessioCodeParam
{
    int32_t size;              //   0, 160
    char verificationCode[12]; //   4
    char password[144];        //  16
};

// One security question with its answer, 392 bytes; also the answered-question entry of QuarnResetParam.
struct QuarnSecurityQuestionEntry
{
    int32_t questionId;       //   0, 1 to 15
    char answer[256];         //   4
    uint8_t isSet;            // 260, 1 when the entry holds a question
    uint8_t reserved261[131]; // 261
};

// Command 7 input and configuration type 6 output. 13076 bytes.
struct QuarnSecurityQuestionParam
{
    int32_t size;                           //     0, 13076
    uint8_t reserved4[4];                   //     4
    QuarnSecurityQuestionEntry entries[31]; //     8; readers look at the first 15
    uint8_t reserved12160[388];             // 12160
    char password[528];                     // 12548, command 7 only
};

// Configuration type 5 input (144 bytes) and output (388 bytes).
struct QuarnGuidExportParam
{
    char password[144]; //   0
};

struct QuarnGuidExportReply
{
    int32_t size;      //   0, 388
    uint8_t data[384]; //   4, the first 128 bytes form the GUID file
};

// Key request: configuration type 2 (384-byte data) or 1 (256-byte data).
struct QuarnKeyRequest
{
    int32_t length; //   0, valid bytes of data, written by the library
    char data[384]; //   4
};

struct QuarnKeyRequestShort
{
    int32_t length; //   0
    char data[256]; //   4
};

// Input of QUARN_ResetPasswd_V40. 14256 bytes. The GUID area and the answered-question entries overlap and are
// never filled together.
struct QuarnResetParam
{
    int32_t size;              //     0, 14256
    uint8_t resetMode;         //     4, QuarnResetMode
    uint8_t byEnableSyncIPCPW; //     5
    uint8_t reserved6[2];      //     6
    char newPassword[16];      //     8
    char key[256];             //    24
    char keyFilePath[260];     //   280
    uint8_t guidData[13716];   //   540; entry of question q (1..15) at 676 + 392 * q
};

#define QUARN_CHECK_RECORD_OFFSET(type, field, offset)                                                                 \
    static_assert(offsetof(type, field) == (offset), #type "::" #field " must sit at offset " #offset)

static_assert(sizeof(QuarnNetParam) == 440, "QuarnNetParam must be 440 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, ipv4SubnetMask, 16);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, ipv4Gateway, 32);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, ipv6Address, 48);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, ipv6Gateway, 176);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, port, 304);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, ipv6PrefixLength, 306);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, dhcpEnabled, 307);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, httpPort, 308);
QUARN_CHECK_RECORD_OFFSET(QuarnNetParam, passThroughValue, 312);

static_assert(sizeof(QuarnTessioEnableParam) == 152, "QuarnTessioEnableParam must be 152 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnTessioEnableParam, enable, 4);
QUARN_CHECK_RECORD_OFFSET(QuarnTessioEnableParam, password, 8);

static_assert(sizeof(QuarnTessioCodeParam) == 160, "QuarnTessioCodeParam must be 160 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnTessioCodeParam, verificationCode, 4);
QUARN_CHECK_RECORD_OFFSET(QuarnTessioCodeParam, password, 16);

static_assert(sizeof(QuarnSecurityQuestionEntry) == 392, "QuarnSecurityQuestionEntry must be 392 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnSecurityQuestionEntry, answer, 4);
QUARN_CHECK_RECORD_OFFSET(QuarnSecurityQuestionEntry, isSet, 260);

static_assert(sizeof(QuarnSecurityQuestionParam) == 13076, "QuarnSecurityQuestionParam must be 13076 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnSecurityQuestionParam, entries, 8);
QUARN_CHECK_RECORD_OFFSET(QuarnSecurityQuestionParam, password, 12548);

static_assert(sizeof(QuarnGuidExportParam) == 144, "QuarnGuidExportParam must be 144 bytes");
static_assert(sizeof(QuarnGuidExportReply) == 388, "QuarnGuidExportReply must be 388 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnGuidExportReply, data, 4);

static_assert(sizeof(QuarnKeyRequest) == 388, "QuarnKeyRequest must be 388 bytes");
static_assert(sizeof(QuarnKeyRequestShort) == 260, "QuarnKeyRequestShort must be 260 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnKeyRequest, data, 4);
QUARN_CHECK_RECORD_OFFSET(QuarnKeyRequestShort, data, 4);

static_assert(sizeof(QuarnResetParam) == 14256, "QuarnResetParam must be 14256 bytes");
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, resetMode, 4);
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, byEnableSyncIPCPW, 5);
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, newPassword, 8);
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, key, 24);
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, keyFilePath, 280);
QUARN_CHECK_RECORD_OFFSET(QuarnResetParam, guidData, 540);

// Answered-question entry q (1..15) of a reset block.
constexpr size_t quarnResetQuestionOffset(int questionId)
{
    return 676 + 392 * static_cast<size_t>(questionId);
}
static_assert(quarnResetQuestionOffset(15) + sizeof(QuarnSecurityQuestionEntry) == 6948,
              "question 15 must end at offset 6947");

#undef QUARN_CHECK_RECORD_OFFSET
