#pragma once

#include <cstdint>
#include <map>
#include <string>

// One entry of the device reflect tables ("DevReflectTable.xml"), as the plug-in loads them for the engine.
struct DeviceReflectEntry
{
    std::string devTypeName;
    uint32_t devType = 0;
    uint32_t department = 0;
    std::string platformCode;
    std::string operateCode;
};

using DeviceReflectEntryMap = std::map<std::string, DeviceReflectEntry>;
