/*
 * Sends the cloud-platform access settings held in m_config to one intercom unit as a single XML
 * rewrite, after a login that ends the task when it fails. The request's query carries the iv that
 * InterComSettings supplies.
 */
#include "controller/BatchControl/OrdalIntercomPlatfoemCfgTask.h"

#include "controller/BatchControl/InterComSettings.h"

namespace CorvexPlugin {

OrdalIntercomPlatfoemCfgTask::OrdalIntercomPlatfoemCfgTask() = default;

OrdalIntercomPlatfoemCfgTask::~OrdalIntercomPlatfoemCfgTask() = default;

void OrdalIntercomPlatfoemCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const struPlatformAccessCfg &c = m_config;
    // The elements travel as the device and the user give them; nothing is enciphered here.
    rewriteXml(login.userId(), "System/Network/Korrin?security=1&iv=" + InterComSettings::platformIv(),
               ItemInterComPlatform, [&c](kalui::GenericDS &root) {
                   setChildText(root, "enabled", c.enabledFlag, boolText(c.enabled));
                   setLeafText(root, "serverAddress", "hostName", c.hostNameFlag, c.hostName);
                   // One record field fills both operateCode and verificationCode under one flag,
                   // so the two elements are given the same text.
                   setChildText(root, "operateCode", c.verificationCodeFlag, c.verificationCode);
                   setChildText(root, "verificationCode", c.verificationCodeFlag, c.verificationCode);
               });
}

} // namespace CorvexPlugin
