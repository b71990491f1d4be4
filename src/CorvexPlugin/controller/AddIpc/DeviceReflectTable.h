#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <string>

#include "Rolvane/DeviceReflectEntry.h"

// One entry of the device reflect tables ("DevReflectTable.xml"): the upgrade engine's own entry type.
using __DeviceReflectTable = DeviceReflectEntry;

namespace CorvexPlugin {

using DeviceReflectMap = std::map<std::string, __DeviceReflectTable>;

// The two process-wide reflect tables: by type name (entries whose OperateCode is not "1") and exact
// (PlatformCode followed by DevTypeName, OperateCode "1"). Filled once on the GUI thread before any add task
// runs, read-only afterwards.
class DeviceReflectTable
{
public:
    // 0 on success; -1 when the file cannot be read or parsed or has no "Devices" root, leaving both
    // tables empty.
    static int load(const QString &path);
    // "DevReflectTable.xml" of the program folder.
    static int loadDefault();

    static const DeviceReflectMap &typeNameTable() { return typeNames(); }
    static const DeviceReflectMap &exactTable() { return exact(); }
    // For handing to the upgrade engine, which takes them by reference.
    static DeviceReflectMap &typeNameTableRef() { return typeNames(); }
    static DeviceReflectMap &exactTableRef() { return exact(); }

private:
    static DeviceReflectMap &typeNames();
    static DeviceReflectMap &exact();
};

} // namespace CorvexPlugin
