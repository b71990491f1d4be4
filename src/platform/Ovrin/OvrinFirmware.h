#ifndef OVRIN_FIRMWARE_H
#define OVRIN_FIRMWARE_H

/*
 * Firmware and module images as devices take them through OVRIN_Upgrade: a 256-byte header, then the payload.
 * The device checks magic, header size, module type, target firmware code, payload size and digest before it
 * writes anything. Little-endian, packed; the device simulator uses this same header.
 */

#include <stddef.h>
#include <stdint.h>

#define OVRIN_FIRMWARE_MAGIC "CVXFW01"

/* OVRIN_Upgrade module types. */
enum OvrinModuleType {
    OVRIN_MODULE_FIRMWARE = 0,
    OVRIN_MODULE_MCU = 1,
    OVRIN_MODULE_CARD_READER = 2,
    OVRIN_MODULE_FINGERPRINT = 3,
    OVRIN_MODULE_LANE_CONTROLLER = 4,
    OVRIN_MODULE_APP_PACKAGE = 5
};

/* OVRIN_GetUpgradeState states. 3 and above are final failures. */
enum OvrinUpgradeState {
    OVRIN_UPGRADE_DONE = 1,
    OVRIN_UPGRADE_RUNNING = 2,
    OVRIN_UPGRADE_FAILED = 3,
    OVRIN_UPGRADE_NETWORK_DISCONNECT = 4,
    OVRIN_UPGRADE_LANGUAGE_MISMATCH = 5,
    OVRIN_UPGRADE_WRITE_FLASH_FAILED = 6,
    OVRIN_UPGRADE_PACKAGE_TYPE_MISMATCH = 7,
    OVRIN_UPGRADE_VERSION_MISMATCH = 8
};

#pragma pack(push, 1)
typedef struct OVRIN_FIRMWARE_HEADER
{
    char magic[8];          /* OVRIN_FIRMWARE_MAGIC, NUL-padded */
    uint32_t headerSize;    /* sizeof(OVRIN_FIRMWARE_HEADER) */
    uint32_t moduleType;    /* OvrinModuleType */
    uint32_t versionWord;   /* V5.4.5 = 0x05040005 */
    uint32_t payloadSize;   /* bytes after the header */
    char firmwareCode[128]; /* target firmware code, NUL-padded */
    uint8_t digest[32];     /* SHA-256 of the payload */
    uint8_t reserved[72];
} OVRIN_FIRMWARE_HEADER;
#pragma pack(pop)

#ifdef __cplusplus
static_assert(sizeof(OVRIN_FIRMWARE_HEADER) == 256, "size");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, headerSize) == 8, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, moduleType) == 12, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, versionWord) == 16, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, payloadSize) == 20, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, firmwareCode) == 24, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, digest) == 152, "offset");
static_assert(offsetof(OVRIN_FIRMWARE_HEADER, reserved) == 184, "offset");
#endif

#endif
