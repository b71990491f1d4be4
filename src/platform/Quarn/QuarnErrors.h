#pragma once

// Error numbers of QUARN_GetLastError. Devices send the same numbers in their replies.
enum QuarnError {
    QUARN_ERROR_NONE = 0,
    QUARN_ERROR_NOT_STARTED = 2001,       // discovery is not running
    QUARN_ERROR_ALREADY_STARTED = 2002,   // discovery runs already
    QUARN_ERROR_PARAMETER = 2003,         // null pointer, bad size or text too long for its field
    QUARN_ERROR_BUFFER_TOO_SMALL = 2004,  // the device's answer does not fit the caller's record
    QUARN_ERROR_SOCKET = 2005,            // no socket, or the bind address or a target is unusable
    QUARN_ERROR_BAD_REPLY = 2006,         // a reply that cannot be opened or read
    QUARN_ERROR_WRONG_THREAD = 2007,      // QUARN_Stop inside the discovery callback, QUARN_IsReportCurrent outside it
    QUARN_ERROR_NOT_SUPPORTED = 2008,     // the device does not know the operation
    QUARN_ERROR_DEVICE_DENY = 2009,       // wrong password, key, code or answer: the device refuses
    QUARN_ERROR_ALREADY_ACTIVATED = 2010, // activation of a device that has its admin password already
    QUARN_ERROR_TIMEOUT = 2011,           // no answer in time (also: no device with that serial or MAC answered)
    QUARN_ERROR_WEAK_PASSWORD = 2012,     // the device refuses the new password as too weak
    QUARN_ERROR_FILE = 2013,              // the key file cannot be read
    QUARN_ERROR_NO_DEVICE = 2014,         // the caller has no record of the device (set by callers, not by a call)
    QUARN_ERROR_ANOTHER_ANSWERS = 2015,   // another device answers for this serial or MAC with another key: the
                                          // library refuses the request and sends nothing
    QUARN_ERROR_TOO_MANY_ANSWERS = 2016   // more devices answered than the library holds: this serial or MAC, or a
                                          // serial or MAC of the other kind heard with its key, lost a key for want
                                          // of room (or, beyond the record's size, came while the record was full);
                                          // refused until that has been silent for the offline time (beyond the
                                          // record's size: until nothing that found no room in it has been heard
                                          // that long), or until QUARN_Clearup
};
