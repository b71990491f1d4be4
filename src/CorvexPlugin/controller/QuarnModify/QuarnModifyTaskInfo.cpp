/*
 * Copies a device's identity and current state out of a discovery record; password, new parameters
 * and the user's choices stay at their defaults.
 */
#include "QuarnModifyTaskInfo.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

namespace CorvexPlugin {

QuarnModifyTaskInfo QuarnModifyTaskInfo::forDevice(const QUARN_DEVICE_INFO_V40 &record)
{
    QuarnModifyTaskInfo info;
    info.ip = quarnText(record.ipv4Address);
    info.port = record.port;
    info.mac = quarnMacKey(record);
    info.serial = quarnSerial(record);
    info.tessioEnabled = record.tessioState == 1;
    return info;
}

} // namespace CorvexPlugin
