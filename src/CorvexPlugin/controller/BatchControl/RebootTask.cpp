/*
 * Sends one reboot command through an SDK login and reports 0 or the SDK's error.
 */
#include "controller/BatchControl/RebootTask.h"

#include "Ovrin.h"

namespace CorvexPlugin {

void RebootTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    reportItem(ItemReboot, OVRIN_RebootDVR(login.userId()) ? 0 : OVRIN_GetLastError());
}

} // namespace CorvexPlugin
