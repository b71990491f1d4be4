/*
 * Resets a device by one of two routes and reports one row for the outcome. The simple route sends
 * an XML request through the SDK login and may be followed by a reboot; the complete route is a
 * single remote-control call. Both give 0 or an error to execute, which decides what counts as
 * done.
 */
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

int RestoreTask::simpleRestore(int userId, DocumentRefusal &refusal) const
{
    DeviceApiOptions options;
    options.replyBufferSize = kBufferSize;
    options.statusBufferSize = kBufferSize;
    // The mode stands both in this query and in the body from simpleRestoreBody, so a change to
    // one needs the same change in the other.
    const char *const request = "PUT /ORDAL/System/factoryReset?mode=basic";
    return DeviceXml::replyOutcome(DeviceApiRequest::send(userId, request, simpleRestoreBody(), options),
                                   QString::fromLatin1(request), true, refusal);
}

int RestoreTask::completeRestore(int userId)
{
    OVRIN_COMPLETE_RESTORE record;
    // Zeroed first, so that fields not set below go out as 0; size tells the SDK the record's
    // length.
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
    DocumentRefusal refusal;
    int error = m_restoreType == SimpleRestore ? simpleRestore(login.userId(), refusal)
                                               : completeRestore(login.userId());
    // This branch returns before the reboot step, so a restore that timed out is reported as 0 but
    // is not followed by a reboot.
    if (error != 0) {
        if (refusal.isEmpty())
            qDebug().noquote() << deviceName() << "restore failed, error" << error;
        // A device busy restoring may not answer in time: that counts as done.
        reportItemOrRefusal(ItemRestore, error == OVRIN_ERROR_TIMEOUT ? 0 : error, refusal);
        return;
    }
    // A restore that worked but whose reboot call failed is reported with the reboot's error,
    // because error is overwritten here. The complete restore ignores the reboot setting.
    if (m_restoreType == SimpleRestore && m_rebootAfterRestore && !OVRIN_RebootDVR(login.userId())) {
        error = OVRIN_GetLastError();
        qDebug().noquote() << deviceName() << "reboot after restore failed, error" << error;
    }
    reportItem(ItemRestore, error);
}

} // namespace CorvexPlugin
