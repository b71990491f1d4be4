/*
 * Rewrites the document of door 1 and then the card sector check under one login, each through the
 * base class's read, patch and write cycle. A failure of the first does not hold back the second.
 */
#include "controller/BatchControl/OrdalDoorAndlayCfgTask.h"

namespace CorvexPlugin {

OrdalDoorAndlayCfgTask::OrdalDoorAndlayCfgTask()
    : OrdalConfigTask(DeviceApiOptions::DefaultBufferSize, 8000)
{
}

OrdalDoorAndlayCfgTask::~OrdalDoorAndlayCfgTask() = default;

void OrdalDoorAndlayCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    rewriteXml(login.userId(), "AccessControl/Door/param/1", ItemInterComDoor, [this](kalui::GenericDS &root) {
        setChildText(root, "doorName", m_config.doorNameFlag, m_config.doorName);
        setChildText(root, "openDuration", m_config.openDurationFlag, QString::number(m_config.openDuration));
    });
    rewriteXml(login.userId(), "AccessControl/Card/sectorCheck", ItemInterComDoor, [this](kalui::GenericDS &root) {
        setChildText(root, "enabled", m_config.sectorCheckEnabledFlag, boolText(m_config.sectorCheckEnabled));
    });
}

} // namespace CorvexPlugin
