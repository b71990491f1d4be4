/*
 * Sends the recognition settings held in m_config to one intercom unit over a single login: first
 * a JSON rewrite for the card reader, then two XML rewrites for the face rule and the eco mode.
 * The callbacks change only the members they name in the document handed to them. No rewrite waits
 * on the outcome of the one before it.
 */
#include "controller/BatchControl/OrdalInterComInterllCfgTask.h"

namespace CorvexPlugin {

namespace {
constexpr int IntelligentLimit = 5120;
// In milliseconds, so 100 seconds.
constexpr int IntelligentTimeoutMs = 100000;
} // namespace

OrdalInterComInterllCfgTask::OrdalInterComInterllCfgTask()
    : OrdalConfigTask(IntelligentLimit, IntelligentTimeoutMs)
{
}

OrdalInterComInterllCfgTask::~OrdalInterComInterllCfgTask() = default;

void OrdalInterComInterllCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const struInterComIntellCfg &c = m_config;
    rewriteJson(login.userId(), "AccessControl/CardReaderCfg/1?format=json", ItemInterComCardReader,
                [&c](Json::Value &root) {
                    // The reader's settings sit one level down, inside CardReaderCfg. A reply
                    // without that object gives a null pointer here, and the callback returns
                    // false before anything is dereferenced or changed.
                    Json::Value *cfg = objectMember(root, "CardReaderCfg");
                    if (!cfg)
                        return false;
                    setMember(*cfg, "livingBodyDetect", c.livingBodyDetectFlag, c.livingBodyDetect);
                    setMember(*cfg, "liveDetLevelSet", c.liveDetLevelSetFlag, utf8(c.liveDetLevelSet));
                    setMember(*cfg, "envirMode", c.envirModeFlag, utf8(c.envirMode));
                    setMember(*cfg, "faceMatchThresholdN", c.faceMatchThresholdNFlag, c.faceMatchThresholdN);
                    setMember(*cfg, "faceRecogizeInterval", c.faceRecogizeIntervalFlag, c.faceRecogizeInterval);
                    setMember(*cfg, "faceRecogizeTimeOut", c.faceRecogizeTimeOutFlag, c.faceRecogizeTimeOut);
                    setMember(*cfg, "fingerPrintModuleSensitive", c.fingerPrintModuleSensitiveFlag,
                              c.fingerPrintModuleSensitive);
                    return true;
                });
    rewriteXml(login.userId(), "Intelligent/channels/1/faceRule", ItemInterComFaceRule, [&c](kalui::GenericDS &root) {
        setLeafText(root, "InterPupileRegion", "width", c.pupilDistanceWidthFlag,
                    QString::number(c.pupilDistanceWidth));
    });
    rewriteXml(
        login.userId(), "AccessControl/IdentityTerminal", ItemInterComIdentityTerminal, [&c](kalui::GenericDS &root) {
            setLeafText(root, "ecoMode", "eco", c.ecoFlag, c.eco ? "enable" : "disable");
            // This threshold is the eco mode's own, with its own field and flag; the member of the
            // same name in CardReaderCfg above is set from faceMatchThresholdN.
            setLeafText(root, "ecoMode", "faceMatchThresholdN", c.ecoFaceMatchThresholdNFlag,
                        QString::number(c.ecoFaceMatchThresholdN));
            setLeafText(root, "ecoMode", "changeThreshold", c.changeThresholdFlag, QString::number(c.changeThreshold));
        });
}

} // namespace CorvexPlugin
