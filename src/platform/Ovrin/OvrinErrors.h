#ifndef OVRIN_ERRORS_H
#define OVRIN_ERRORS_H

/* Error numbers of OVRIN_GetLastError. The same numbers travel in the device's replies. */
enum OvrinError {
    OVRIN_ERROR_NONE = 0,
    OVRIN_ERROR_WRONG_PASSWORD = 1, /* wrong user name or password */
    OVRIN_ERROR_NO_PERMISSION = 2,
    OVRIN_ERROR_NOT_INITIALISED = 3,
    OVRIN_ERROR_CHANNEL = 4, /* no such channel */
    OVRIN_ERROR_CONNECT = 7, /* cannot connect to the device */
    OVRIN_ERROR_SEND = 8,
    OVRIN_ERROR_RECEIVE = 9,
    OVRIN_ERROR_TIMEOUT = 10,   /* the device did not answer in time */
    OVRIN_ERROR_BAD_REPLY = 11, /* malformed or oversized reply */
    OVRIN_ERROR_ORDER = 12,     /* call out of order (e.g. upload handle already closed) */
    OVRIN_ERROR_PARAMETER = 17,
    OVRIN_ERROR_NOT_SUPPORTED = 23,
    OVRIN_ERROR_OPERATION_FAILED = 29,
    OVRIN_ERROR_OPEN_FILE = 35,
    OVRIN_ERROR_RESOURCE = 41,
    OVRIN_ERROR_BUFFER_TOO_SMALL = 43,
    OVRIN_ERROR_NO_USER = 47,        /* unknown or already closed user id */
    OVRIN_ERROR_MAX_USERS = 52,      /* session limit of the device reached */
    OVRIN_ERROR_NOT_REGISTERED = 90, /* the resolution server knows no such device */
    OVRIN_ERROR_USER_LOCKED = 153,
    OVRIN_ERROR_NOT_ALLOWED = 401
};

#endif
