#pragma once

#include "QuarnDeviceInfo.h"

#include <cstring>

// Which reports of the library the plug-in takes. Its discovery callback drops every other one, and the library
// keeps no device whose announce or change this drops (a known device whose change it drops is forgotten and
// reported gone), so that such devices take no place under the library's bound on the devices it knows: forged
// announces the plug-in never shows cannot turn real devices away.
class QuarnReportFilter
{
public:
    // The record's resultKind must be 1 or 4 (new), 2 (changed) or 3 (gone). A gone device is always taken,
    // whatever its record says: the page must let go of every device the library forgets. Of the others, a record
    // whose acceptance value is not 0 or 1 or whose leading texts all run on for 64 bytes without an end is
    // dropped, and so is a new device whose description starts with "KZP".
    static bool accepts(const QUARN_DEVICE_INFO_V40 &record)
    {
        if (record.resultKind == 3)
            return true;
        if (!hasEndedText(record) || (record.acceptanceValue != 0 && record.acceptanceValue != 1))
            return false;
        switch (record.resultKind) {
        case 1:
        case 4:
            return std::memcmp(record.description, "KZP", 3) != 0;
        case 2:
            return true;
        default:
            return false;
        }
    }

private:
    // At least one of the leading texts ends within 64 bytes of its start (the scan may run on into the fields
    // after it, all inside the record).
    static bool hasEndedText(const QUARN_DEVICE_INFO_V40 &record)
    {
        const char *base = reinterpret_cast<const char *>(&record);
        for (size_t offset : {0, 12, 60, 80, 96, 128, 176, 224}) {
            if (std::memchr(base + offset, 0, 64))
                return true;
        }
        return false;
    }
};
