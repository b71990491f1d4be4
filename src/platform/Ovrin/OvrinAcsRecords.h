#pragma once

// Records of access controllers: the door configuration (commands 2108 / 2109 of OVRIN_GetDVRConfig /
// OVRIN_SetDVRConfig, the door number as channel). Byte image as the device sends it: little-endian, no padding,
// fixed size. Both the plug-in's access-control tasks and the simulator use this header.

#include <cstddef>
#include <cstdint>

enum OvrinAcsCommand : uint32_t { OVRIN_GET_DOORCFG = 2108, OVRIN_SET_DOORCFG = 2109 };

// Door states of OVRIN_DOOR_CFG::magneticState and exitButtonState.
enum OvrinDoorState : uint8_t { OVRIN_DOOR_ALWAYS_CLOSED = 0, OVRIN_DOOR_ALWAYS_OPEN = 1 };

enum { OVRIN_SUPER_PASSWORD_LENGTH = 8 };

#pragma pack(push, 1)

// One door's parameters. 128 bytes; bytes not named here belong to the device and go back as read.
struct OVRIN_DOOR_CFG
{
    uint32_t size;
    char doorName[32];
    uint8_t magneticState;   // door contact: OvrinDoorState
    uint8_t exitButtonState; // exit button: OvrinDoorState
    uint8_t openDuration;    // seconds the lock stays open
    uint8_t reserved39;
    uint8_t openAlarmTimeout; // seconds before the door-open-too-long alarm
    uint8_t reserved41[15];
    char superPassword[OVRIN_SUPER_PASSWORD_LENGTH]; // zero-filled after a shorter text, no terminator at 8
    uint8_t reserved64[64];
};

#pragma pack(pop)

static_assert(sizeof(OVRIN_DOOR_CFG) == 128, "OVRIN_DOOR_CFG size");
static_assert(offsetof(OVRIN_DOOR_CFG, doorName) == 4, "offset");
static_assert(offsetof(OVRIN_DOOR_CFG, magneticState) == 36, "offset");
static_assert(offsetof(OVRIN_DOOR_CFG, exitButtonState) == 37, "offset");
static_assert(offsetof(OVRIN_DOOR_CFG, openDuration) == 38, "offset");
static_assert(offsetof(OVRIN_DOOR_CFG, openAlarmTimeout) == 40, "offset");
static_assert(offsetof(OVRIN_DOOR_CFG, superPassword) == 56, "offset");
