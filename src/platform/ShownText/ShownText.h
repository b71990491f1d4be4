#pragma once

#include <string>

// Bytes from the network (a serial, a MAC) as printable ASCII that never reads the same for two different inputs:
// printable ASCII as it is, a backslash as \\, a space inside as itself, and as an escape every other character
// (\u200B, \U0001F600 for one of valid UTF-8), every byte that is no UTF-8 and every control byte (\xFF, \x0A),
// and a space at either end (\x20). So an invisible or look-alike character shows, and no line break gets through.
std::string shownText(const std::string &bytes);
