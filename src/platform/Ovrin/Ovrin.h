#ifndef OVRIN_H
#define OVRIN_H

/*
 * Ovrin: the device SDK. C-style API; every call is safe from many threads at once.
 * Results: functions returning int answer non-zero on success and 0 on failure; logins and handles are negative on
 * failure. After a failure OVRIN_GetLastError gives the reason (OvrinErrors.h) for the calling thread.
 * Texts are 8-bit, zero-terminated (UTF-8 on this platform unless the caller says otherwise).
 */

#include "OvrinGlobal.h"
#include "OvrinErrors.h"
#include "OvrinRecords.h"

#include <stdint.h>

typedef void (*OVRIN_RealDataCallBack)(int playHandle, uint32_t dataType, uint8_t *buffer, uint32_t size,
                                       void *user);

OVRIN_API int OVRIN_Init(void);
OVRIN_API int OVRIN_Cleanup(void);
/* level 0 off, 1 errors, 2 + information, 3 + debug; directory null = "log/Ovrin" in the program folder. */
OVRIN_API int OVRIN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete);
OVRIN_API int OVRIN_GetLastError(void);

OVRIN_API int OVRIN_Login_V30(const char *deviceAddress, uint16_t port, const char *userName, const char *password,
                              OVRIN_DEVICEINFO_V30 *deviceInfo);
OVRIN_API int OVRIN_Login_V40(OVRIN_USER_LOGIN_INFO *loginInfo, OVRIN_DEVICEINFO_V40 *deviceInfo);
OVRIN_API int OVRIN_Logout_V30(int userId);
OVRIN_API int OVRIN_Logout(int userId);

OVRIN_API int OVRIN_GetDVRConfig(int userId, uint32_t command, int channel, void *outBuffer, uint32_t outBufferSize,
                                 uint32_t *bytesReturned);
OVRIN_API int OVRIN_SetDVRConfig(int userId, uint32_t command, int channel, const void *inBuffer,
                                 uint32_t inBufferSize);
/* statusList: count 32-bit words (one when count is 0). */
OVRIN_API int OVRIN_GetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, void *outBuffer, uint32_t outBufferSize);
OVRIN_API int OVRIN_SetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, const void *inBuffer,
                                    uint32_t inBufferSize);
OVRIN_API int OVRIN_GetSTDConfig(int userId, uint32_t command, OVRIN_STD_CONFIG *config);
OVRIN_API int OVRIN_STDXMLConfig(int userId, const OVRIN_XML_CONFIG_INPUT *input, OVRIN_XML_CONFIG_OUTPUT *output);

/* Sends the file (and the optional input record) to the device; returns an upload handle, negative on failure. */
OVRIN_API int OVRIN_UploadFile(int userId, uint32_t uploadType, const void *inBuffer, uint32_t inBufferSize,
                               const char *fileName);
/* Returns an OvrinUploadState (-1 for an unknown handle); progress in percent. */
OVRIN_API int OVRIN_GetUploadState(int uploadHandle, uint32_t *progress);
OVRIN_API int OVRIN_UploadClose(int uploadHandle);
OVRIN_API int OVRIN_SetConfigFile(int userId, const char *fileName);

OVRIN_API int OVRIN_RebootDVR(int userId);
OVRIN_API int OVRIN_RestoreConfig(int userId);
OVRIN_API int OVRIN_RemoteControl(int userId, uint32_t command, const void *inBuffer, uint32_t inBufferSize);
OVRIN_API int OVRIN_PTZControl_Other(int userId, int channel, uint32_t command, uint32_t stop);

/* Live view: the device confirms the channel; the handle stands for the running view. */
OVRIN_API int OVRIN_RealPlay_V40(int userId, const OVRIN_PREVIEWINFO *previewInfo, OVRIN_RealDataCallBack callback,
                                 void *user);
OVRIN_API int OVRIN_StopRealPlay(int playHandle);

/* Asks the resolution server at serverAddress:serverPort for the address and SDK port of the device registered
   under deviceName and/or serialNumber (either may be empty, not both). deviceAddress receives a NUL-terminated
   text of at most 64 characters (a 65-byte buffer). Fails with OVRIN_ERROR_NOT_REGISTERED when the server knows no
   such device, with the connection errors when it cannot be reached. */
OVRIN_API int OVRIN_GetDVRIPByResolveSvr_EX(const char *serverAddress, uint16_t serverPort, const char *deviceName,
                                            uint16_t deviceNameLength, const char *serialNumber,
                                            uint16_t serialLength, char *deviceAddress, uint32_t *devicePort);

#endif
