/*
 * Fixes the memory layout of two device records, a 500-byte one and a 1012-byte one that begins
 * with the same fields. One macro supplies the shared fields to both structures, and compile-time
 * checks then compare the offsets and total sizes with the intended numbers. A change that moves a
 * checked field therefore stops the build instead of shifting data silently. The helper macros are
 * undefined at the end, so files that include this one see only the two types.
 */
#pragma once

// Device record of the LAN discovery library, byte for byte as the library reports it:
// little-endian integers, 8-bit NUL-padded texts (no terminator when a text fills its field).
// Read a text field only up to its first zero byte and never past the end of the field.

#include <cstddef>
#include <cstdint>

// The first 500 bytes are shared by both records; the macro keeps the two layouts in step.
#define QUARN_DEVICE_INFO_COMMON_FIELDS                                                                                \
    char leadingText[12];         /*   0 */                                                                            \
    char serialNumber[48];        /*  12 */                                                                            \
    char macAddress[20];          /*  60 */                                                                            \
    char ipv4Address[16];         /*  80 */                                                                            \
    char ipv4SubnetMask[16];      /*  96 */                                                                            \
    int32_t deviceTypeCode;       /* 112 */                                                                            \
    int32_t port;                 /* 116 */                                                                            \
    int32_t channelCount;         /* 120 */                                                                            \
    uint8_t reserved124[4];       /* 124 */                                                                            \
    char softwareVersion[48];     /* 128 */                                                                            \
    char dspVersion[48];          /* 176 */                                                                            \
    char startTime[48];           /* 224 */                                                                            \
    int32_t resultKind;           /* 272 */                                                                            \
    char description[48];         /* 276 */                                                                            \
    char ipv4Gateway[16];         /* 324 */                                                                            \
    char ipv6Address[46];         /* 340 */                                                                            \
    char ipv6Gateway[46];         /* 386 */                                                                            \
    uint8_t ipv6PrefixLength;     /* 432 */                                                                            \
    uint8_t supportFlags;         /* 433 */                                                                            \
    uint8_t dhcpEnabled;          /* 434 */                                                                            \
    uint8_t ipv6State;            /* 435 */                                                                            \
    uint16_t httpPort;            /* 436 */                                                                            \
    uint16_t digitalChannelCount; /* 438 */                                                                            \
    uint8_t reserved440[19];      /* 440 */                                                                            \
    uint8_t notActivated;         /* 459 */                                                                            \
    uint8_t reserved460[24];      /* 460 */                                                                            \
    uint8_t resetModes;           /* 484 */                                                                            \
    uint8_t tessioSupported;      /* 485 */                                                                            \
    uint8_t tessioState;          /* 486 */                                                                            \
    uint8_t reserved487;          /* 487 */                                                                            \
    int32_t acceptanceValue;      /* 488 */                                                                            \
    uint8_t verificationCodeMode; /* 492 */                                                                            \
    uint8_t reserved493[6];       /* 493 */                                                                            \
    uint8_t extraFlags;           /* 499 */

// The first 500 bytes of QUARN_DEVICE_INFO_V40, kept in lists where the tail is not needed.
struct QUARN_DEVICE_INFO
{
    // The fields follow one another without hidden padding because each integer already falls on a
    // multiple of its own size: deviceTypeCode at 112, httpPort at 436, acceptanceValue at 488.
    // The reserved arrays hold those places, so a new field has to take its bytes from one of
    // them. Texts touch their neighbours: serialNumber covers bytes 12 to 59 and macAddress starts
    // at 60, so reading a full serial as a C string would run on into the MAC.
    QUARN_DEVICE_INFO_COMMON_FIELDS
};

// The long record: the 500 shared bytes and a tail of 19 + 1 + 4 + 1 + 2 + 485 = 512, which makes
// 1012.
struct QUARN_DEVICE_INFO_V40
{
    // Must stay the first member, so that the leading 500 bytes have the same layout as a
    // QUARN_DEVICE_INFO.
    QUARN_DEVICE_INFO_COMMON_FIELDS
    uint8_t reserved500[19];  // 500
    // Sits right after the 19 reserved bytes (500 + 19 = 519) and ends at 520, where the next
    // integer can start without padding.
    uint8_t extraValue;       // 519
    // Needs an offset that is a multiple of 4. If the bytes before it grew by one, the compiler
    // would move it to 524 and everything after it would shift.
    int32_t passThroughValue; // 520
    // One byte at 524; the two reserved bytes after it bring the next field to 527.
    uint8_t passwordMode;     // 524
    uint8_t reserved525[2];   // 525
    // Takes 527 + 485 = 1012 bytes to the end. As 1012 is a multiple of 4, the compiler adds
    // nothing behind it. A name that fills all 485 bytes has no terminator, and reading on would
    // leave the record.
    char userName[485];       // 527, up to the end of the record
};

// Evaluated by the compiler, so it costs nothing at run time. The # operators put the names into
// the message, as in "QUARN_DEVICE_INFO::port must sit at offset 116".
#define QUARN_CHECK_OFFSET(type, field, offset)                                                                        \
    static_assert(offsetof(type, field) == (offset), #type "::" #field " must sit at offset " #offset)

// Reserved arrays are not listed, but a change in one shows in the next field: if reserved440 had
// 20 bytes instead of 19, notActivated would move from 459 to 460 and its check would fail. The
// last entry has no semicolon because the line that uses the macro supplies it.
#define QUARN_CHECK_COMMON_OFFSETS(type)                                                                               \
    QUARN_CHECK_OFFSET(type, leadingText, 0);                                                                          \
    QUARN_CHECK_OFFSET(type, serialNumber, 12);                                                                        \
    QUARN_CHECK_OFFSET(type, macAddress, 60);                                                                          \
    QUARN_CHECK_OFFSET(type, ipv4Address, 80);                                                                         \
    QUARN_CHECK_OFFSET(type, ipv4SubnetMask, 96);                                                                      \
    QUARN_CHECK_OFFSET(type, deviceTypeCode, 112);                                                                     \
    QUARN_CHECK_OFFSET(type, port, 116);                                                                               \
    QUARN_CHECK_OFFSET(type, channelCount, 120);                                                                       \
    QUARN_CHECK_OFFSET(type, softwareVersion, 128);                                                                    \
    QUARN_CHECK_OFFSET(type, dspVersion, 176);                                                                         \
    QUARN_CHECK_OFFSET(type, startTime, 224);                                                                          \
    QUARN_CHECK_OFFSET(type, resultKind, 272);                                                                         \
    QUARN_CHECK_OFFSET(type, description, 276);                                                                        \
    QUARN_CHECK_OFFSET(type, ipv4Gateway, 324);                                                                        \
    QUARN_CHECK_OFFSET(type, ipv6Address, 340);                                                                        \
    QUARN_CHECK_OFFSET(type, ipv6Gateway, 386);                                                                        \
    QUARN_CHECK_OFFSET(type, ipv6PrefixLength, 432);                                                                   \
    QUARN_CHECK_OFFSET(type, supportFlags, 433);                                                                       \
    QUARN_CHECK_OFFSET(type, dhcpEnabled, 434);                                                                        \
    QUARN_CHECK_OFFSET(type, ipv6State, 435);                                                                          \
    QUARN_CHECK_OFFSET(type, httpPort, 436);                                                                           \
    QUARN_CHECK_OFFSET(type, digitalChannelCount, 438);                                                                \
    QUARN_CHECK_OFFSET(type, notActivated, 459);                                                                       \
    QUARN_CHECK_OFFSET(type, resetModes, 484);                                                                         \
    QUARN_CHECK_OFFSET(type, tessioSupported, 485);                                                                    \
    QUARN_CHECK_OFFSET(type, tessioState, 486);                                                                        \
    QUARN_CHECK_OFFSET(type, acceptanceValue, 488);                                                                    \
    QUARN_CHECK_OFFSET(type, verificationCodeMode, 492);                                                               \
    QUARN_CHECK_OFFSET(type, extraFlags, 499)

// Both types are checked although they share the field list, since a member placed before the list
// in one structure would move that whole copy.
QUARN_CHECK_COMMON_OFFSETS(QUARN_DEVICE_INFO);
QUARN_CHECK_COMMON_OFFSETS(QUARN_DEVICE_INFO_V40);
// The tail exists only in the long record, so its offsets are checked one by one.
QUARN_CHECK_OFFSET(QUARN_DEVICE_INFO_V40, extraValue, 519);
QUARN_CHECK_OFFSET(QUARN_DEVICE_INFO_V40, passThroughValue, 520);
QUARN_CHECK_OFFSET(QUARN_DEVICE_INFO_V40, passwordMode, 524);
QUARN_CHECK_OFFSET(QUARN_DEVICE_INFO_V40, userName, 527);

// Catches what offsets can't, namely growth behind the last field. One more byte after extraFlags
// would leave each offset right, yet the size would become 501 and be rounded up to 504 for the
// 4-byte alignment of the integers.
static_assert(sizeof(QUARN_DEVICE_INFO) == 500, "QUARN_DEVICE_INFO must be 500 bytes");
// Guards the end of the long record in the same way: a userName of 486 bytes would end at 1013 and
// make the record 1016 bytes.
static_assert(sizeof(QUARN_DEVICE_INFO_V40) == 1012, "QUARN_DEVICE_INFO_V40 must be 1012 bytes");

#undef QUARN_CHECK_COMMON_OFFSETS
#undef QUARN_CHECK_OFFSET
#undef QUARN_DEVICE_INFO_COMMON_FIELDS
