/*
 * Logs in to the template device once and lets each copyer read its group over that session. The
 * copyers announce their results by signal, and the task passes these on with the device's address
 * and port added.
 */
#include "controller/Corvex/GetTemplateParam/TemplateParamTask.h"

#include "BaseCopyer.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

TemplateParamTask::TemplateParamTask() = default;

TemplateParamTask::~TemplateParamTask() = default;

void TemplateParamTask::setCopyers(const QVector<Mirrane::BaseCopyer *> &copyers)
{
    m_copyers = copyers;
}

void TemplateParamTask::execute()
{
    DeviceLoginGuard login(m_device);
    if (!login) {
        // Reported so the dialog can tell the user why no group became available.
        emit signalGetTemplateParaResult(m_device.ip, m_device.port, KindLoginFailed, -1, -1, login.error());
        return;
    }
    for (Mirrane::BaseCopyer *copyer : m_copyers) {
        // A unique connection keeps one result from being relayed twice when a copyer is already
        // connected to this task.
        CORVEX_CHECK_CONNECT(connect(copyer, &Mirrane::BaseCopyer::signalChannelConfigResult, this,
                                     &TemplateParamTask::slotChannelConfigResult, Qt::UniqueConnection));
    }
    // Reading starts only when all copyers are connected, and the login guard lives until the last
    // one returns.
    for (Mirrane::BaseCopyer *copyer : m_copyers)
        copyer->getParameter(login.userId());
}

void TemplateParamTask::slotChannelConfigResult(int type, int channel, int error)
{
    emit signalGetTemplateParaResult(m_device.ip, m_device.port, KindReadTemplateParameter, type, channel, error);
}

} // namespace CorvexPlugin
