#ifndef SORVIK_RECORDS_H
#define SORVIK_RECORDS_H

/* The request of SORVIK_ShowDeviceConfig. It carries a window pointer, so it keeps natural alignment; callers
 * zero all of it before they fill the fields. */

#include <stddef.h>
#include <stdint.h>

typedef struct SORVIK_DEVICE_CONFIG_PARAM
{
    char userName[32]; /* the logged-in user, local 8-bit code page, zero-terminated */
    void *ownerWindow; /* the QWidget the window belongs to, or null */
    uint8_t reserved40[60];
    uint8_t showSettings;   /* 1: show the settings pages */
    uint8_t startPage;      /* 0: the first page */
    uint8_t charEncodeType; /* copied from the login's device record (OVRIN_DEVICEINFO_V40::charEncodeType) */
    uint8_t reserved103[5];
    char password[64]; /* not used by the window; callers may leave it zero */
} SORVIK_DEVICE_CONFIG_PARAM;

#ifdef __cplusplus
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, userName) == 0, "offset");
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, ownerWindow) == 32, "offset");
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, showSettings) == 100, "offset");
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, startPage) == 101, "offset");
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, charEncodeType) == 102, "offset");
static_assert(offsetof(SORVIK_DEVICE_CONFIG_PARAM, password) == 108, "offset");
static_assert(sizeof(SORVIK_DEVICE_CONFIG_PARAM) >= 172, "SORVIK_DEVICE_CONFIG_PARAM size");
#endif

#endif
