/*
 * Sends the display settings held in m_config to one intercom unit as three read-and-change XML
 * rewrites over a single login. Each callback hands a value together with its flag to a setter.
 * execute() takes no result from one rewrite before starting the next, so the later ones are
 * attempted whatever came of the earlier. The config has to be set before execute() runs.
 */
#include "controller/BatchControl/OrdalInterComDisplayTask.h"

namespace CorvexPlugin {

OrdalInterComDisplayTask::OrdalInterComDisplayTask() = default;

OrdalInterComDisplayTask::~OrdalInterComDisplayTask() = default;

namespace {
// The intercom unit's display settings are written in this login mode of the login record.
constexpr int kDisplayLoginMode = 2;
} // namespace

void OrdalInterComDisplayTask::execute()
{
    // The guard stays in scope to the end of the method because all three rewrites use its user
    // id.
    const DeviceLoginGuard login = loginWithModeOrReport(kDisplayLoginMode);
    if (!login)
        return;
    const struInterComDisplayCfg &c = m_config;
    rewriteXml(login.userId(), "Image/channels/1/WDR", ItemInterComWdr, [&c](kalui::GenericDS &root) {
        setChildText(root, "mode", c.wdrModeFlag, c.wdrMode);
        setChildText(root, "WDRLevel", c.wdrLevelFlag, QString::number(c.wdrLevel));
    });
    rewriteXml(login.userId(), "Image/channels/1", ItemInterComImage, [&c](kalui::GenericDS &root) {
        // Without an AM/PM mark Qt's hh counts 24 hours: five past seven in the evening becomes
        // 19:05:00. An invalid time becomes an empty string.
        const QString timeFormat = QStringLiteral("hh:mm:ss");
        setLeafText(root, "powerLineFrequency", "powerLineFrequencyMode", c.powerLineFrequencyModeFlag,
                    c.powerLineFrequencyMode);
        setLeafText(root, "Sharpness", "SharpnessLevel", c.sharpnessLevelFlag, QString::number(c.sharpnessLevel));
        setLeafText(root, "Color", "brightnessLevel", c.brightnessLevelFlag, QString::number(c.brightnessLevel));
        setLeafText(root, "Color", "contrastLevel", c.contrastLevelFlag, QString::number(c.contrastLevel));
        setLeafText(root, "Color", "saturationLevel", c.saturationLevelFlag, QString::number(c.saturationLevel));
        setLeafText(root, "SupplementLight", "mode", c.supplementLightModeFlag, c.supplementLightMode);
        setLeafText(root, "SupplementLight", "beginTime", c.beginTimeFlag, c.beginTime.toString(timeFormat));
        setLeafText(root, "SupplementLight", "endTime", c.endTimeFlag, c.endTime.toString(timeFormat));
        setLeafText(root, "SupplementLight", "brightnessLimit", c.brightnessLimitFlag,
                    QString::number(c.brightnessLimit));
        setLeafText(root, "SupplementLight", "unscheduledBrightness", c.unscheduledBrightnessFlag,
                    QString::number(c.unscheduledBrightness));
    });
    rewriteXml(login.userId(), "System/Video/inputs/channels/1", ItemInterComWdr, [&c](kalui::GenericDS &root) {
        // The video standard has no field of its own: it follows the mains frequency and shares
        // its flag. The match is exact, so "60hz" gives NTSC, while "50hz" or an empty text gives
        // PAL.
        const bool ntsc = c.powerLineFrequencyMode == QLatin1String("60hz");
        setChildText(root, "videoFormat", c.powerLineFrequencyModeFlag, ntsc ? "NTSC" : "PAL");
    });
}

} // namespace CorvexPlugin
