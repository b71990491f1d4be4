#include "controller/BatchControl/OnvifConfigTask.h"

#include "Common/Device/NetworkIntegrate.h"

namespace CorvexPlugin {

void OnvifConfigTask::setOnvifSetting(bool enable, int second, bool addUser, int userType, const QString &userName,
                                      const QString &password)
{
    m_enable = enable;
    m_second = second;
    m_addUser = addUser;
    m_userType = userType;
    m_userName = userName;
    m_password = password;
}

void OnvifConfigTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    configure(login.userId());
}

void OnvifConfigTask::configure(int userId)
{
    NetworkIntegrateInfo info;
    if (const int error = NetworkIntegrate::read(userId, info)) {
        reportItem(ItemOnvifSwitch, error);
        return;
    }
    if (!info.onvifPresent) {
        reportItem(ItemOnvifSwitch, CodeNotSupported);
        return;
    }
    info.onvifEnable = m_enable ? "true" : "false";
    if (const int error = NetworkIntegrate::write(userId, info)) {
        reportItem(ItemOnvifSwitch, error);
        return;
    }
    if (m_addUser) {
        const OnvifUserInfo user{m_userName.toUtf8(), m_password.toUtf8(), m_userType};
        if (const int error = NetworkIntegrate::addOnvifUser(userId, user)) {
            reportItem(ItemOnvifUser, error);
            return;
        }
    }
    reportItem(ItemOnvifSwitch, 0);
}

bool OnvifConfigTask::isOnvifEnabled() const
{
    const DeviceLoginGuard login(m_device);
    NetworkIntegrateInfo info;
    return login && NetworkIntegrate::read(login.userId(), info) == 0 && info.onvifPresent
           && info.onvifEnable == "true";
}

} // namespace CorvexPlugin
