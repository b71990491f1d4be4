/*
 * Sends the motion-detection switch and sensitivity held in m_config to video input 1 of an
 * intercom unit, as a single XML rewrite after a successful login.
 */
#include "controller/BatchControl/OrdalMobileDeteCfgTask.h"

namespace CorvexPlugin {

// Keeps the default buffer size and sets a timeout of 5000 ms, 5 seconds.
OrdalMobileDeteCfgTask::OrdalMobileDeteCfgTask()
    : OrdalConfigTask(DeviceApiOptions::DefaultBufferSize, 5000)
{
}

OrdalMobileDeteCfgTask::~OrdalMobileDeteCfgTask() = default;

void OrdalMobileDeteCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const struMobileDetectionCfg &c = m_config;
    rewriteXml(login.userId(), "System/Video/inputs/channels/1/motionDetection", ItemInterComMotion,
               [&c](kalui::GenericDS &root) {
                   setChildText(root, "enabled", c.enabledFlag, boolText(c.enabled));
                   setLeafText(root, "MotionDetectionLayout", "sensitivityLevel", c.sensitivityLevelFlag,
                               QString::number(c.sensitivityLevel));
               });
}

} // namespace CorvexPlugin
