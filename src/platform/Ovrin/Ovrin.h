#ifndef OVRIN_H
#define OVRIN_H

/*
 * Ovrin: the device SDK. C-style API; every call is safe from many threads at once.
 * Results: functions returning int answer non-zero on success and 0 on failure; logins and handles are negative on
 * failure. After a failure OVRIN_GetLastError gives the reason (OvrinErrors.h) for the calling thread.
 * Texts are 8-bit, zero-terminated (UTF-8 on this platform unless the caller says otherwise).
 * Command numbers and records: OvrinRecords.h (common) and one Ovrin<Area>Records.h per area, all included here.
 */

#include "OvrinGlobal.h"
#include "OvrinErrors.h"
#include "OvrinFirmware.h"
#include "OvrinRecords.h"
#include "OvrinCopyRecords.h"
#include "OvrinIdentityRecords.h"
#include "OvrinIpChannelRecords.h"

#include <stdint.h>

typedef void (*OVRIN_RealDataCallBack)(int playHandle, uint32_t dataType, uint8_t *buffer, uint32_t size, void *user);

/* Reads the time-out settings and prepares the transport; call once before the first login. */
OVRIN_API int OVRIN_Init(void);
/* Forgets every login, upload and live view (devices expire their sessions) and closes the log. */
OVRIN_API int OVRIN_Cleanup(void);
/* Writes the SDK's own log: level 0 off, 1 errors, 2 + information, 3 + debug; directory null = "log/Ovrin" in the
 * program folder; never credentials or bodies. */
OVRIN_API int OVRIN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete);
/* The reason of the calling thread's last failure (OvrinErrors.h), 0 after a success. */
OVRIN_API int OVRIN_GetLastError(void);

/* Logs in with digest authentication (no password on the wire); returns the user id, negative on failure. */
OVRIN_API int OVRIN_Login_V30(const char *deviceAddress, uint16_t port, const char *userName, const char *password,
                              OVRIN_DEVICEINFO_V30 *deviceInfo);
/* The same login from a login record, with the longer device record (attempts left, lock time). */
OVRIN_API int OVRIN_Login_V40(OVRIN_USER_LOGIN_INFO *loginInfo, OVRIN_DEVICEINFO_V40 *deviceInfo);
/* Ends a login; the user id is released whatever the device answers. */
OVRIN_API int OVRIN_Logout_V30(int userId);
/* The same as OVRIN_Logout_V30. */
OVRIN_API int OVRIN_Logout(int userId);

/* Reads the configuration record of a command number and channel into the caller's buffer. */
OVRIN_API int OVRIN_GetDVRConfig(int userId, uint32_t command, int channel, void *outBuffer, uint32_t outBufferSize,
                                 uint32_t *bytesReturned);
/* Writes the configuration record of a command number and channel. */
OVRIN_API int OVRIN_SetDVRConfig(int userId, uint32_t command, int channel, const void *inBuffer,
                                 uint32_t inBufferSize);
/* Reads count items selected by conditions; statusList receives count 32-bit words (one when count is 0). */
OVRIN_API int OVRIN_GetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, void *outBuffer, uint32_t outBufferSize);
/* Writes count items selected by conditions; statusList receives one 32-bit status per item. */
OVRIN_API int OVRIN_SetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, const void *inBuffer,
                                    uint32_t inBufferSize);
/* Reads a standard configuration: condition and input buffers in, output buffer filled. */
OVRIN_API int OVRIN_GetSTDConfig(int userId, uint32_t command, OVRIN_STD_CONFIG *config);
/* Sends one device-API request ("GET /ORDAL/...") and returns the device's reply document and status. */
OVRIN_API int OVRIN_STDXMLConfig(int userId, const OVRIN_XML_CONFIG_INPUT *input, OVRIN_XML_CONFIG_OUTPUT *output);

/* Sends the file (and the optional input record) to the device; returns an upload handle, negative on failure. */
OVRIN_API int OVRIN_UploadFile(int userId, uint32_t uploadType, const void *inBuffer, uint32_t inBufferSize,
                               const char *fileName);
/* Returns an OvrinUploadState (-1 for an unknown handle); progress in percent. */
OVRIN_API int OVRIN_GetUploadState(int uploadHandle, uint32_t *progress);
/* Releases an upload handle. */
OVRIN_API int OVRIN_UploadClose(int uploadHandle);
/* Imports a configuration file into the device. */
OVRIN_API int OVRIN_SetConfigFile(int userId, const char *fileName);

/* Firmware or module upgrade: sends the image (OvrinFirmware.h), which the device checks before it writes it.
   Returns an upgrade handle, negative on failure. A refused image still gives a handle whose state tells why. */
OVRIN_API int OVRIN_Upgrade(int userId, uint32_t moduleType, uint32_t moduleNumber, const char *fileName);
/* Returns an OvrinUpgradeState (-1 for an unknown handle); progress of the write in percent. A device that can no
   longer be reached gives OVRIN_UPGRADE_NETWORK_DISCONNECT. */
OVRIN_API int OVRIN_GetUpgradeState(int upgradeHandle, uint32_t *progress);
/* Releases an upgrade handle. */
OVRIN_API int OVRIN_CloseUpgradeHandle(int upgradeHandle);

/* Asks the device to restart. */
OVRIN_API int OVRIN_RebootDVR(int userId);
/* Asks the device to restore its default configuration. */
OVRIN_API int OVRIN_RestoreConfig(int userId);
/* Sends a remote-control command with its input record (OvrinRemoteCommand). */
OVRIN_API int OVRIN_RemoteControl(int userId, uint32_t command, const void *inBuffer, uint32_t inBufferSize);
/* Starts a pan-tilt-zoom command on a channel, or stops it (stop non-zero). */
OVRIN_API int OVRIN_PTZControl_Other(int userId, int channel, uint32_t command, uint32_t stop);

/* Live view: the device confirms the channel; the handle stands for the running view. */
OVRIN_API int OVRIN_RealPlay_V40(int userId, const OVRIN_PREVIEWINFO *previewInfo, OVRIN_RealDataCallBack callback,
                                 void *user);
/* Ends a live view locally, telling the device when it is still there. */
OVRIN_API int OVRIN_StopRealPlay(int playHandle);

/* Asks the resolution server at serverAddress:serverPort for the address and SDK port of the device registered
   under deviceName and/or serialNumber (either may be empty, not both). deviceAddress receives a NUL-terminated
   text of at most 64 characters (a 65-byte buffer). Fails with OVRIN_ERROR_NOT_REGISTERED when the server knows no
   such device, with the connection errors when it cannot be reached. */
OVRIN_API int OVRIN_GetDVRIPByResolveSvr_EX(const char *serverAddress, uint16_t serverPort, const char *deviceName,
                                            uint16_t deviceNameLength, const char *serialNumber, uint16_t serialLength,
                                            char *deviceAddress, uint32_t *devicePort);

#endif
