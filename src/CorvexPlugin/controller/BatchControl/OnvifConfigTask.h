#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Switches ONVIF on or off in the device's Integrate document and optionally adds an ONVIF user: one row, item 6
// (item 7 when only the user could not be added).
class OnvifConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    // The six values of the ONVIF panel; the second is carried and not used. userType 0 media user, 1 operator,
    // 2 administrator, 3 none.
    void setOnvifSetting(bool enable, int second, bool addUser, int userType, const QString &userName,
                         const QString &password);
    void execute() override;
    // On the calling thread: whether the device has ONVIF switched on (false on any failure).
    bool isOnvifEnabled() const;

private:
    void configure(int userId);

    bool m_enable = false;
    int m_second = 0;
    bool m_addUser = false;
    int m_userType = 0;
    QString m_userName;
    QString m_password;
};

} // namespace CorvexPlugin
