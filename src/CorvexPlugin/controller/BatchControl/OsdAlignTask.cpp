/*
 * Changes the OSD alignment on a device's analog channels and then on its IP channels, over one
 * login. Each channel's record is read, altered in one field and written back, so its other
 * settings stay as the device gave them.
 */
#include "controller/BatchControl/OsdAlignTask.h"

#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceRecord.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

namespace CorvexPlugin {

uint8_t OsdAlignTask::alignmentCode(int alignment)
{
    switch (alignment) {
    case 0:
        return 2;
    case 1:
        return 1;
    // Any value but 0 and 1 lands here, not just 2.
    default:
        return 3;
    }
}

void OsdAlignTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const DeviceChannels channels = DeviceChannels::read(login.userId());
    alignChannels(login.userId(), channels.analog);
    alignChannels(login.userId(), channels.ip);
}

void OsdAlignTask::alignChannels(int userId, const QVector<int> &channels)
{
    auto record = DeviceRecord::make<OVRIN_OSD_CHANNEL>();
    for (int channel : channels) {
        // The one record is reused for all channels, so a failed read must skip the write, or the
        // previous channel's settings could go out.
        if (DeviceRecord::read(userId, OVRIN_GET_OSDPICTURECFG, channel, *record) != 0)
            continue; // a channel without OSD is left alone
        record->alignment = alignmentCode(m_alignment);
        reportItem(ItemOsd, DeviceRecord::write(userId, OVRIN_SET_OSDPICTURECFG, channel, *record));
    }
}

} // namespace CorvexPlugin
