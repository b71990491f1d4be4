#include "controller/BatchControl/RestoreTask.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceXml.h"

#include "Ovrin.h"

#include <QDebug>

#include <cstring>

namespace CorvexPlugin {

namespace {

constexpr int kBufferSize = 8192;

} // namespace

void RestoreTask::setRestoreInfo(const DeviceInfo &device, int restoreType, bool rebootAfterRestore)
{
    setDeviceInfo(device);
    m_restoreType = restoreType;
    m_rebootAfterRestore = rebootAfterRestore;
}

QByteArray RestoreTask::simpleRestoreBody()
{
    QDomDocument document;
    QDomElement root = DeviceXml::createApiRoot(document, QStringLiteral("FactoryReset"));
    DeviceXml::appendText(root, QStringLiteral("mode"), QStringLiteral("basic"));
    return DeviceXml::toLines(document, "\n");
}

int RestoreTask::simpleRestore(int userId) const
{
    DeviceApiOptions options;
    options.replyBufferSize = kBufferSize;
    options.statusBufferSize = kBufferSize;
    options.checkReply = [](const QByteArray &reply) { return DeviceXml::responseStatusError(reply); };
    return DeviceApiRequest::send(userId, "PUT /ORDAL/System/factoryReset?mode=basic", simpleRestoreBody(), options)
        .error;
}

int RestoreTask::completeRestore(int userId)
{
    OVRIN_COMPLETE_RESTORE record;
    memset(&record, 0, sizeof record);
    record.size = sizeof record;
    record.mode = 1;
    return OVRIN_RemoteControl(userId, OVRIN_REMOTE_COMPLETE_RESTORE, &record, sizeof record) ? 0
                                                                                              : OVRIN_GetLastError();
}

void RestoreTask::execute()
{
    const DeviceLoginGuard login = loginOrReport(KindItemFinished, ItemRestore);
    if (!login)
        return;
    int error = m_restoreType == SimpleRestore ? simpleRestore(login.userId()) : completeRestore(login.userId());
    if (error != 0) {
        qDebug() << "restore failed, error" << error;
        // A device busy restoring may not answer in time: that counts as done.
        reportItem(ItemRestore, error == OVRIN_ERROR_TIMEOUT ? 0 : error);
        return;
    }
    if (m_restoreType == SimpleRestore && m_rebootAfterRestore && !OVRIN_RebootDVR(login.userId())) {
        error = OVRIN_GetLastError();
        qDebug() << "reboot after restore failed, error" << error;
    }
    reportItem(ItemRestore, error);
}

} // namespace CorvexPlugin
