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
    NetworkIntegrateInfo info;
    return login && NetworkIntegrate::read(login.userId(), info) == 0 && info.cgiPresent && info.cgiEnable == "true";
}

} // namespace CorvexPlugin
