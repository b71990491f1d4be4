#pragma once

#include <QString>

namespace CorvexPlugin {

// Settings of the ONVIF panel, in the order the batch manager takes them.
struct OnvifSettingInfo
{
    bool enable = false;
    int second = 3;
    bool addUser = false;
    int userType = 0;
    QString userName;
    QString password;
};

} // namespace CorvexPlugin
