#pragma once

#include <QString>

namespace CorvexPlugin {

// Settings of the intercom tasks, each with its default: the environment variables CORVEX_PLATFORM_HOST and
// CORVEX_PLATFORM_IV replace them.
class InterComSettings
{
public:
    // The cloud platform's device-access host, the default of struPlatformAccessCfg::hostName.
    static QString platformHost();
    // The initialisation vector of the platform-access requests: 32 lower-case hexadecimal digits.
    static QString platformIv();
};

} // namespace CorvexPlugin
