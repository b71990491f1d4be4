#ifndef OVRIN_IDENTITY_RECORDS_H
#define OVRIN_IDENTITY_RECORDS_H

/* What identifies a device that cannot report its own firmware code (packed, little-endian). */

#include <stddef.h>
#include <stdint.h>

enum OvrinIdentityCommand {
    OVRIN_GET_LEGACY_IDENTITY = 3239, /* legacy identity text of older recorders */
    OVRIN_GET_PLATFORM_INFO = 6779    /* language kind and platform word */
};

#pragma pack(push, 1)

/* Command 3239: legacy identity of older recorders. 116 bytes. The text holds decimal fields of three digits at
 * text offsets 0, 9, 12 and 15 (e.g. "001.002.003.004.005..."; see the simulator's builder). */
typedef struct OVRIN_LEGACY_IDENTITY
{
    uint32_t size;
    char identityText[64];
    uint8_t reserved68[48];
} OVRIN_LEGACY_IDENTITY;

/* Command 6779: language kind and platform word. 64 bytes. */
typedef struct OVRIN_PLATFORM_INFO
{
    uint32_t size;
    uint8_t reserved4[12];
    uint32_t languageKind;
    uint32_t platformWord;
    uint8_t reserved24[40];
} OVRIN_PLATFORM_INFO;

#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(OVRIN_LEGACY_IDENTITY) == 116, "OVRIN_LEGACY_IDENTITY size");
static_assert(offsetof(OVRIN_LEGACY_IDENTITY, identityText) == 4, "offset");
static_assert(sizeof(OVRIN_PLATFORM_INFO) == 64, "OVRIN_PLATFORM_INFO size");
static_assert(offsetof(OVRIN_PLATFORM_INFO, languageKind) == 16, "offset");
static_assert(offsetof(OVRIN_PLATFORM_INFO, platformWord) == 20, "offset");
#endif

#endif
