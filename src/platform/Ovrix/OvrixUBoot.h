#ifndef OVRIX_UBOOT_H
#define OVRIX_UBOOT_H

/*
 * Boot-loader rescue: the U-Boot request server (UBootProtocol.h, UDP port CORVEX_OVRIX_UBOOT_PORT, default 9110,
 * on every address) and TFTP servers (RFC 1350 read requests in octet mode with the blksize and tsize options,
 * one file and one client per server, bound to the given address). A TFTP server gives up when no request or no
 * acknowledgement comes within CORVEX_OVRIX_TFTP_IDLE_MS (default 60000). Results: non-zero success, 0 failure;
 * handles negative on failure; OVRIX_GetLastError says why, per calling thread.
 */

#include "OvrixGlobal.h"
#include "UBootProtocol.h"

#include <stdint.h>

/* The callback gets every request on the server's own thread; the record is valid only during the call. */
typedef int (*UBootRequestCallback)(int reserved, const UBootRequest *request, void *user);

typedef struct UBootServerParam
{
    UBootRequestCallback callback;
    char localAddress[48]; /* the address the servers serve; IPv6 text makes the server listen on IPv6 */
    void *user;
    uint8_t reserved[32];
} UBootServerParam;

/* The largest file a TFTP server serves; a larger one fails to start with OVRIX_ERROR_FILE. */
enum { OVRIX_TFTP_MAX_FILE_BYTES = 256 * 1024 * 1024 };

/* OVRIX_GetSendFileProgress states. */
enum OvrixSendState { OVRIX_SEND_DONE = 1, OVRIX_SEND_RUNNING = 2, OVRIX_SEND_FAILED = 3 };

/* level 0 off ... 3 debug; an empty or null path: "log/Ovrix" in the program folder. */
OVRIX_API int OVRIX_SetLogToFile(int level, const char *path, int autoDelete);

OVRIX_API int OVRIX_StartUBootServer(const UBootServerParam *param);
OVRIX_API int OVRIX_StopUBootServer(int handle);
OVRIX_API int OVRIX_ReplyUBoot(int handle, const UBootReply *reply);

OVRIX_API int OVRIX_StartTFTPServer(const char *localAddress, uint16_t port, const char *filePath);
/* State 2 from start (also while waiting for the device's request) until the transfer ends, then 1 (sent, progress
   100) or 3 (failed). */
OVRIX_API int OVRIX_GetSendFileProgress(int handle, int *progress, int *state);
OVRIX_API int OVRIX_StopTFTPServer(int handle);

#endif
