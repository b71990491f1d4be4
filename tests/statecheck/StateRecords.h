/*
 * Builds the records that the table models read, so that a test needs no device or connection. The
 * makers return zero-filled records on the heap with only the size field and one header value set.
 * The test then fills single slots by index and passes the record to a model.
 */
#pragma once

// Work-state and disk records built directly, as a device would send them.
#include "Common/Device/DeviceInfo.h"

#include <OvrinStateRecords.h>

#include <cstring>
#include <memory>

namespace StateRecords {

inline std::unique_ptr<OVRIN_HDCFG_V50> disks(uint32_t count)
{
    auto record = std::make_unique<OVRIN_HDCFG_V50>();
    record->size = sizeof(OVRIN_HDCFG_V50);
    // Stored unchecked, so a test can claim more disks than the record has slots.
    record->diskCount = count;
    return record;
}

inline void setDisk(OVRIN_HDCFG_V50 &record, int index, int capacity, int freeSpace, int status)
{
    record.disks[index].capacity = capacity;
    record.disks[index].freeSpace = freeSpace;
    record.disks[index].status = status;
}

inline std::unique_ptr<OVRIN_WORKSTATE_V40> workState(uint32_t deviceState)
{
    auto record = std::make_unique<OVRIN_WORKSTATE_V40>();
    record->size = sizeof(OVRIN_WORKSTATE_V40);
    record->deviceState = deviceState;
    return record;
}

inline OVRIN_CHANNELSTATE_V40 &channel(OVRIN_WORKSTATE_V40 &record, int index, uint32_t number)
{
    OVRIN_CHANNELSTATE_V40 &entry = record.channels[index];
    entry.channelNo = number;
    entry.recordState = 1;
    for (OVRIN_CHANNEL_CLIENT &client : entry.clients)
        std::strcpy(client.address, "0.0.0.0");
    return entry;
}

inline CorvexPlugin::DeviceInfo device(int id, const char *ip, int port = 8000)
{
    CorvexPlugin::DeviceInfo info;
    info.id = id;
    info.ip = QString::fromLatin1(ip);
    info.port = port;
    return info;
}

} // namespace StateRecords
