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
    OVRIN_PORT_MAPPING record;
    int error = DeviceRecord::read(login.userId(), OVRIN_GET_NATCFG, -1, record);
    if (!error) {
        record.upnpEnabled = m_open ? 1 : 0;
        error = DeviceRecord::write(login.userId(), OVRIN_SET_NATCFG, -1, record);
    }
    reportItem(ItemUpnp, error);
}

bool UpnpConfigTask::isUpnpEnabled() const
{
    const DeviceLoginGuard login(m_device);
    OVRIN_PORT_MAPPING record;
    return login && DeviceRecord::read(login.userId(), OVRIN_GET_NATCFG, -1, record) == 0
           && record.upnpEnabled == 1;
}

} // namespace CorvexPlugin
