/*
 * Passes whole configuration records to and from the SDK by command and channel, and turns its
 * yes-or-no answer into 0 or the error fetched right after the failed call.
 */
#include "Common/Device/DeviceRecord.h"

#include "Ovrin.h"

namespace CorvexPlugin {

int DeviceRecord::read(int userId, uint32_t command, int channel, void *record, uint32_t size)
{
    memset(record, 0, size);
    uint32_t returned = 0;
    return OVRIN_GetDVRConfig(userId, command, channel, record, size, &returned) ? 0 : OVRIN_GetLastError();
}

int DeviceRecord::write(int userId, uint32_t command, int channel, const void *record, uint32_t size)
{
    return OVRIN_SetDVRConfig(userId, command, channel, record, size) ? 0 : OVRIN_GetLastError();
}

} // namespace CorvexPlugin
