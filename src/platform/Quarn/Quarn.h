#pragma once

// The LAN discovery library: finds devices on the local network and changes them without a login. Every call but
// the discovery callback runs on the caller's thread and may be made from several threads at once; the last error
// is kept per thread. A call succeeds when it returns 1 or more.

#include "QuarnDeviceInfo.h"
#include "QuarnErrors.h"
#include "QuarnGlobal.h"
#include "QuarnRecords.h"

// Called on the library's receive thread for every report; the record is valid only during the call.
// resultKind: 1 new (volunteered), 4 new (answer to an inquiry), 2 data changed, 3 gone.
typedef void (*QUARN_DEVICE_FIND_CALLBACK_V40)(const QUARN_DEVICE_INFO_V40 *record, void *user);

// Log file of the library: level 0 off, 1 errors, 2 and 3 every call; a null folder means "log/Quarn" in the
// program folder; autoDelete removes logs older than a week. Never holds a secret.
QUARN_API int QUARN_SetLogToFile(int level, const char *folder, int autoDelete);

// Starts discovery (mode is reserved, pass 1): binds the discovery socket, sends the first inquiry and repeats it
// periodically. The callback may run until QUARN_Stop returns and never after.
QUARN_API int QUARN_Start_V40(QUARN_DEVICE_FIND_CALLBACK_V40 callback, int mode, void *user);
QUARN_API int QUARN_Stop(void);
QUARN_API int QUARN_SendInquiry(void);
// Forgets every known device, so the next answers report each one as new. Reports gathered before the call and
// not yet being handed over are dropped; one being handed over meanwhile is told by QUARN_IsReportCurrent.
QUARN_API int QUARN_Clearup(void);
// Inside the discovery callback: 1 when the record being delivered was gathered after the last QUARN_Clearup, 0
// when a clear-up has come since (the device it speaks of may be forgotten). -1 outside the callback. A caller that
// clears up and asks under one lock of its own tells exactly the reports from before its clear-up.
QUARN_API int QUARN_IsReportCurrent(void);

QUARN_API int QUARN_ActivateDevice(const char *serial, const char *password);
QUARN_API int QUARN_ModifyDeviceNetParam_V40(const char *mac, const char *password, const QuarnNetParam *param,
                                             char *reply, unsigned replySize);
QUARN_API int QUARN_ResetPasswd_V40(const char *serial, const QuarnResetParam *param, char *result256);
QUARN_API int QUARN_ResetDefaultPasswd(const char *serial, const char *securityCode);
QUARN_API int QUARN_GetDeviceConfig(const char *serial, unsigned type, const void *input, unsigned inputSize,
                                    void *output, unsigned outputSize);
QUARN_API int QUARN_SetDeviceConfig(const char *serial, unsigned command, const void *input, unsigned inputSize,
                                    void *output, unsigned outputSize);

QUARN_API int QUARN_GetLastError(void);
