#ifndef OVRIX_INTERNAL_H
#define OVRIX_INTERNAL_H

#include <string>

// Shared by the library's own files.
void ovrixSetLastError(int error);
// Stops every U-Boot and TFTP server (the last OVRIX_Fini).
void ovrixStopServers();
// One line of the library's log when its level allows it. Never holds a secret.
void ovrixLog(int level, const std::string &line);

#endif
