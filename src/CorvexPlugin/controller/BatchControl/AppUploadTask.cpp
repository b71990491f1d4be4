/*
 * Pushes one application package to one device over a login held for the whole transfer, then
 * turns the final upload state into a single result code.
 */
#include "controller/BatchControl/AppUploadTask.h"

#include "Ovrin.h"

namespace CorvexPlugin {

void AppUploadTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    reportItem(ItemAppUpload, uploadFile(login.userId()));
}

int AppUploadTask::uploadFile(int userId)
{
    // Package paths travel as UTF-8.
    const QByteArray path = m_packagePath.toUtf8();
    const int handle = OVRIN_UploadFile(userId, OVRIN_UPLOAD_APP_PACKAGE, nullptr, 0, path.constData());
    if (handle < 0)
        return OVRIN_GetLastError();
    const UploadWatch::Outcome outcome = UploadWatch([this] { return isStopped(); }, m_stallLimitMs)
                                             .watch(handle, true);
    // Closed before the outcome is examined, so the stalled, stopped and unsupported paths release
    // the handle too.
    OVRIN_UploadClose(handle);
    if (outcome.end != UploadWatch::End::Finished)
        return CodeUploadFailed;
    if (outcome.state == OVRIN_UPLOAD_NOT_SUPPORTED) {
        reportItem(ItemAppUpload, CodeNotSupported);
        return OVRIN_UPLOAD_NOT_SUPPORTED;
    }
    // Full progress counts as success whatever the state says; at 60 percent only the done state
    // gives 0.
    return outcome.progress >= 100 || outcome.state == OVRIN_UPLOAD_DONE ? 0 : outcome.state;
}

} // namespace CorvexPlugin
