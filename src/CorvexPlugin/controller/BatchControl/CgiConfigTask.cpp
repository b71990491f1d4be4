/*
 * Writes the CGI switch and authentication choice through NetworkIntegrate, or reads the switch
 * back, with a separate login for each call.
 */
#include "controller/BatchControl/CgiConfigTask.h"

#include "Common/Device/NetworkIntegrate.h"

namespace CorvexPlugin {

void CgiConfigTask::setCgiSetting(bool enable, int authentication)
{
    m_enable = enable;
    m_authentication = authentication;
}

void CgiConfigTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    DocumentRefusal refusal;
    reportItemOrRefusal(ItemCgi, NetworkIntegrate::setCgi(login.userId(), m_enable, m_authentication, &refusal),
                        refusal);
}

bool CgiConfigTask::isCgiEnabled() const
{
    const DeviceLoginGuard login(m_device);
    if (!login)
        return false;
    NetworkIntegrateInfo info;
    DocumentRefusal refusal;
    const int error = NetworkIntegrate::read(login.userId(), info, &refusal);
    logRefusal(refusal, error);
    // The read must succeed, the CGI part must be present and its text must be exactly "true"; a
    // value such as "1" counts as off.
    return error == 0 && info.cgiPresent && info.cgiEnable == "true";
}

} // namespace CorvexPlugin
