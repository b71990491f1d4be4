#ifndef SORVIK_H
#define SORVIK_H

/*
 * Sorvik: the remote-configuration window. It shows the main settings of a device the caller is logged in to
 * (identity, firmware, network, clock), read through Ovrin with the caller's login, and returns when the user
 * closes it. It uses the login only during the call: logging out stays the caller's (RemoteConfigLogin does both).
 * Functions answer non-zero on success and 0 on failure; SORVIK_GetLastError then gives the reason for the
 * calling thread, in Ovrin's error numbers (OvrinErrors.h). Windows need the GUI thread of a QApplication.
 */

#include "SorvikGlobal.h"
#include "SorvikRecords.h"

/* Prepares the library; may be called again after SORVIK_Cleanup. */
SORVIK_API int SORVIK_Init(void);
/* Removes the library's translation; open windows are not affected. */
SORVIK_API int SORVIK_Cleanup(void);
/* 0 English, 1 Chinese: loads the window texts' translation from the program's "translations" folder. */
SORVIK_API int SORVIK_SetLanguageType(int language);
/* Shows the settings of the device behind userId in a modal window and returns when it is closed. 0, with no
 * window, when the login or the request is unusable or the device's identity cannot be read. */
SORVIK_API int SORVIK_ShowDeviceConfig(int userId, SORVIK_DEVICE_CONFIG_PARAM *param);
/* The reason of the calling thread's last failure, 0 after a success. */
SORVIK_API int SORVIK_GetLastError(void);

#endif
