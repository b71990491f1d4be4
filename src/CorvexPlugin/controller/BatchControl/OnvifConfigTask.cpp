/*
 * Holds the ONVIF choice until execute() logs in and configure() sends it in one call, reporting
 * one row for the outcome. isOnvifEnabled() is a separate query that logs in by itself and reports
 * no row of its own.
 */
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
    const OnvifUserInfo user{m_userName.toUtf8(), m_password.toUtf8(), m_userType};
    // On failure the row carries whatever item setOnvif() leaves here, so it has to start as a
    // valid one.
    int item = ItemOnvifSwitch;
    DocumentRefusal refusal;
    const int error = NetworkIntegrate::setOnvif(userId, m_enable, m_addUser ? &user : nullptr, item, &refusal);
    // A success is one row of the switch, the user included.
    reportItemOrRefusal(error ? item : int(ItemOnvifSwitch), error, refusal);
}

bool OnvifConfigTask::isOnvifEnabled() const
{
    const DeviceLoginGuard login(m_device);
    if (!login)
        return false;
    NetworkIntegrateInfo info;
    DocumentRefusal refusal;
    const int error = NetworkIntegrate::read(login.userId(), info, &refusal);
    logRefusal(refusal, error);
    // A missing ONVIF section and any text other than exactly "true" both count as off.
    return error == 0 && info.onvifPresent && info.onvifEnable == "true";
}

} // namespace CorvexPlugin
