/*
 * Switches a device's UPnP port mapping by reading its whole port-mapping record, changing one
 * field and writing it back, either as a batch row or over a session the caller already holds.
 */
#include "controller/BatchControl/UpnpConfigTask.h"

#include "Common/Device/DeviceRecord.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

namespace CorvexPlugin {

void UpnpConfigTask::execute()
{
    const DeviceLoginGuard login = loginOrReport(KindItemFinished, ItemUpnp);
    if (!login)
        return;
    reportItem(ItemUpnp, setUpnp(login.userId(), m_open));
}

int UpnpConfigTask::setUpnp(int userId, bool open)
{
    OVRIN_PORT_MAPPING record;
    if (const int error = DeviceRecord::read(userId, OVRIN_GET_NATCFG, -1, record))
        return error;
    // Only the switch changes; the other fields go back as read, so a failed read must return
    // before this point.
    record.upnpEnabled = open ? 1 : 0;
    return DeviceRecord::write(userId, OVRIN_SET_NATCFG, -1, record);
}

bool UpnpConfigTask::isUpnpEnabled() const
{
    const DeviceLoginGuard login(m_device);
    OVRIN_PORT_MAPPING record;
    return login && DeviceRecord::read(login.userId(), OVRIN_GET_NATCFG, -1, record) == 0 && record.upnpEnabled == 1;
}

} // namespace CorvexPlugin
