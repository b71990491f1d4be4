#ifndef OVRIX_H
#define OVRIX_H

/*
 * Ovrix: network utilities. The HTTP client (OVRIXWEB_*) runs one synchronous exchange per call over libcurl with
 * Basic and Digest authentication; TLS verifies certificates (the environment variable CORVEX_OVRIX_CA_FILE names an
 * extra CA bundle, for tests). Every call is safe from many threads; OVRIX_GetLastError is per calling thread.
 * Results: non-zero success, 0 failure; handles negative on failure.
 */

#include "OvrixGlobal.h"

#include <stddef.h>
#include <stdint.h>

/* Error numbers of OVRIX_GetLastError (the same meaning as the device SDK's numbers). */
enum OvrixError {
    OVRIX_ERROR_NONE = 0,
    OVRIX_ERROR_NOT_INITIALISED = 3,
    OVRIX_ERROR_CONNECT = 7,
    OVRIX_ERROR_SEND = 8,
    OVRIX_ERROR_RECEIVE = 9,
    OVRIX_ERROR_TIMEOUT = 10,
    OVRIX_ERROR_BAD_REPLY = 11, /* malformed or larger than the reply limit */
    OVRIX_ERROR_TLS = 12,       /* certificate or TLS failure */
    OVRIX_ERROR_PARAMETER = 17,
    OVRIX_ERROR_FILE = 35, /* the file cannot be opened or read */
    OVRIX_ERROR_RESOURCE = 41,
    OVRIX_ERROR_BAD_HANDLE = 47,
    OVRIX_ERROR_BIND = 72,   /* the address or port cannot be bound */
    OVRIX_ERROR_RUNNING = 73 /* a U-Boot server already runs */
};

/* OVRIXWEB_SetParam kinds. */
enum OvrixWebParam {
    OVRIXWEB_PARAM_CREDENTIALS = 1, /* name = user name, value = password */
    OVRIXWEB_PARAM_BODY = 2,        /* value = body of the next exchange */
    OVRIXWEB_PARAM_HEADER = 3,      /* name, value: one more header of the next exchange */
    OVRIXWEB_PARAM_TIMEOUT = 11     /* value = pointer to a 32-bit total time-out in ms, length 4 */
};

/* Methods of OVRIXWEB_EXCHANGE_PARAM::method. */
enum OvrixWebMethod { OVRIXWEB_GET = 0, OVRIXWEB_PUT = 1, OVRIXWEB_POST = 2, OVRIXWEB_DELETE = 3 };

enum { OVRIXWEB_MAX_REPLY = 16 * 1024 * 1024 };

/* One exchange (natural alignment; zero it before use). The reply stays owned by the client until its next
 * exchange or OVRIXWEB_Destroy; it is always followed by one zero byte. */
typedef struct OVRIXWEB_EXCHANGE_PARAM
{
    const char *url;
    uint32_t urlLength;
    char *reply;          /* out */
    uint32_t replyLength; /* out */
    uint32_t status;      /* out: HTTP status code */
    uint8_t method;       /* OvrixWebMethod */
    uint8_t reserved[15];
} OVRIXWEB_EXCHANGE_PARAM;

typedef OVRIXWEB_EXCHANGE_PARAM HttpExchangeParam;

/* Prepares libcurl once for the process; call before the first client. Counted: every Init has its Fini. */
OVRIX_API int OVRIX_Init(void);
/* The last Fini destroys every client still open and stops every U-Boot and TFTP server. */
OVRIX_API int OVRIX_Fini(void);
/* The reason of the calling thread's last failure (OvrixError), 0 after a success. */
OVRIX_API int OVRIX_GetLastError(void);

#include "OvrixUBoot.h"

/* Creates an HTTP client; returns its handle, negative on failure. */
OVRIX_API int OVRIXWEB_Create(void);
/* Sets credentials, the body or one more header of the next exchange, or the time-out (OvrixWebParam). */
OVRIX_API int OVRIXWEB_SetParam(int handle, int kind, const void *name, uint32_t nameLength, const void *value,
                                uint32_t valueLength);
/* Runs one exchange on a new connection and fills in status and reply; body and headers are then cleared. */
OVRIX_API int OVRIXWEB_ShortLinkExchange(int handle, OVRIXWEB_EXCHANGE_PARAM *exchange);
/* Destroys a client, waiting for an exchange still running on it. */
OVRIX_API int OVRIXWEB_Destroy(int handle);

#endif
