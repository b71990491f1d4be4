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
    reportItem(ItemCgi, configure(login.userId()));
}

int CgiConfigTask::configure(int userId) const
{
    NetworkIntegrateInfo info;
    if (const int error = NetworkIntegrate::read(userId, info))
        return error;
    if (!info.cgiPresent)
        return CodeNotSupported;
    info.cgiEnable = m_enable ? "true" : "false";
    if (m_authentication == 0)
        info.certificateType = "digest";
    else if (m_authentication == 1)
        info.certificateType = "digest/basic";
    return NetworkIntegrate::write(userId, info);
}

bool CgiConfigTask::isCgiEnabled() const
{
    const DeviceLoginGuard login(m_device);
    NetworkIntegrateInfo info;
    return login && NetworkIntegrate::read(login.userId(), info) == 0 && info.cgiPresent && info.cgiEnable == "true";
}

} // namespace CorvexPlugin
