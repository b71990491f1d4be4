#pragma once

#include <QString>

namespace CorvexPlugin {

// The ONVIF choice of one batch run or one wizard step, with the optional user to create on every device.
struct OnvifSettingInfo
{
    bool enable = false;
    int second = 3; // the panel writes 3; the tasks act on nothing in it
    bool addUser = false;
    int userType = 0; // 0 video user, 1 operator, 2 administrator, 3 none
    QString userName; // trimmed; empty without addUser
    QString password; // trimmed; empty without addUser
};

} // namespace CorvexPlugin
