/*
 * Rewrites two image documents of channel 1 under one login, using the read, patch and write cycle
 * of OrdalConfigTask. The return codes are not needed, as each rewrite reports its own row and the
 * second runs even if the first failed.
 */
#include "controller/BatchControl/OrdalAcsImageTask.h"

namespace CorvexPlugin {

OrdalAcsImageTask::OrdalAcsImageTask() = default;

OrdalAcsImageTask::~OrdalAcsImageTask() = default;

void OrdalAcsImageTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    rewriteXml(login.userId(), "Image/channels/1/WDR", ItemAcsWdr,
               [this](kalui::GenericDS &root) { setChildText(root, "mode", m_config.wdrModeFlag, m_config.wdrMode); });
    rewriteXml(login.userId(), "Image/channels/1/supplementLight", ItemAcsSupplementLight,
               [this](kalui::GenericDS &root) {
                   setChildText(root, "mode", m_config.supplementLightModeFlag, m_config.supplementLightMode);
                   // A device whose document has no brightnessLimit element is left without one.
                   setChildText(root, "brightnessLimit", m_config.brightnessLimitFlag,
                                QString::number(m_config.brightnessLimit));
               });
}

} // namespace CorvexPlugin
