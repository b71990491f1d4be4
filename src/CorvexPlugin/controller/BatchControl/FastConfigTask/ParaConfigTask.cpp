/*
 * Runs the ticked after-add steps on one device within a single login session. execute() passes
 * the session's user id to one method per step, and each method turns the outcome of its call into
 * an error code where 0 means success. A nonzero code goes through fail(), which sends a row and
 * clears m_ok, so later steps carry on while the final signal remembers the failure. The settings
 * must be set before execute() runs, because every step reads its values from m_settings.
 */
#include "controller/BatchControl/FastConfigTask/ParaConfigTask.h"

#include "Common/Device/NetworkIntegrate.h"
#include "controller/BatchControl/RestoreTask.h"
#include "controller/BatchControl/SetVideoParaTask.h"
#include "controller/BatchControl/UpnpConfigTask.h"

#include "Ovrin.h"

namespace CorvexPlugin {

namespace {

// OVRIN_GetLastError() describes the latest SDK call, so wrap the call itself as the argument and
// let no other SDK call come between.
int sdkResult(bool ok)
{
    return ok ? 0 : OVRIN_GetLastError();
}

} // namespace

void ParaConfigTask::setFastConfigSettings(const FastConfigSettings &settings)
{
    m_settings = settings;
}

void ParaConfigTask::fail(int item, int error, int channel)
{
    fail(item, error, DocumentRefusal(), channel);
}

// Both overloads end here, so this is the one place where m_ok turns false; a step that bypasses
// it would be counted as a success.
void ParaConfigTask::fail(int item, int error, const DocumentRefusal &refusal, int channel)
{
    m_ok = false;
    reportItemOrRefusal(item, error, refusal, channel);
}

void ParaConfigTask::execute()
{
    // Reset on each run, otherwise a failure in an earlier execute() would carry over.
    m_ok = true;
    DeviceLoginGuard login = loginOrReport();
    if (!login) {
        // m_ok is still true at this point, so the failed login has to pass false itself; the
        // listener gets its end notice on this path too.
        emit signalFastConfigFinished(m_device.ip, m_device.port, false);
        return;
    }
    const int userId = login.userId();
    const FastConfigAfterAddSettings &steps = m_settings.afterAdd;
    if (steps.ordalRequest.enabled)
        sendOrdalRequest(userId);
    const DeviceChannels videoChannels = DeviceChannels::read(userId, 0);
    if (steps.videoPara.enabled) {
        setVideoPara(userId, videoChannels.analog);
        setVideoPara(userId, videoChannels.ip);
    }
    // The wiper reads the channel list with channel argument -1.
    const DeviceChannels wiperChannels = DeviceChannels::read(userId, -1);
    if (steps.wiper.enabled)
        setWiper(userId, wiperChannels.all());
    if (steps.onvif.enabled)
        setOnvif(userId);
    if (steps.cgi.enabled)
        setCgi(userId);
    if (steps.upnp.enabled)
        setUpnpEnable(userId);
    // Restore and reboot come last, since they may undo or cut off whatever follows them in the
    // session.
    if (steps.restore.enabled)
        restore(userId);
    if (m_settings.rebootDevice)
        reboot(userId);
    // The session is closed before the end is announced, so a receiver that reacts to the signal
    // does not meet this login still open.
    login.logout();
    emit signalFastConfigFinished(m_device.ip, m_device.port, m_ok);
}

void ParaConfigTask::sendOrdalRequest(int userId)
{
    const FastConfigOrdalRequestSettings &request = m_settings.afterAdd.ordalRequest;
    DocumentRefusal refusal;
    if (const int error = NetworkIntegrate::sendPadded(userId, request.requestLine.toUtf8(), request.body.toUtf8(),
                                                       &refusal))
        fail(ItemOrdal, error, refusal);
}

void ParaConfigTask::setVideoPara(int userId, const QVector<int> &channels)
{
    for (const int channel : channels) {
        bool readFailed = false;
        const int error = SetVideoParaTask::setChannelVideoPara(userId, channel, m_settings.afterAdd.videoPara.info,
                                                                readFailed);
        // A failed read is put on the whole-device row, any other failure on the channel it
        // happened on; the loop then goes on to the next channel.
        if (error)
            fail(ItemVideoParameter, error, readFailed ? WholeDeviceChannel : channel);
    }
}

void ParaConfigTask::setWiper(int userId, const QVector<int> &channels)
{
    // The SDK argument is a stop flag, hence the inversion: open gives 0 (start), not open gives 1
    // (stop).
    const uint32_t stop = m_settings.afterAdd.wiper.open ? 0 : 1;
    for (const int channel : channels) {
        if (const int error = sdkResult(OVRIN_PTZControl_Other(userId, channel, OVRIN_PTZ_WIPER, stop)))
            fail(ItemWiper, error, channel);
    }
}

void ParaConfigTask::setOnvif(int userId)
{
    const OnvifSettingInfo &onvif = m_settings.afterAdd.onvif.info;
    const OnvifUserInfo user{onvif.userName.toUtf8(), onvif.password.toUtf8(), onvif.userType};
    // The row is filed under whatever item holds after the call; it starts as the switch item.
    int item = ItemOnvifSwitch;
    DocumentRefusal refusal;
    if (const int error = NetworkIntegrate::setOnvif(userId, onvif.enable, onvif.addUser ? &user : nullptr, item,
                                                     &refusal))
        fail(item, error, refusal);
}

void ParaConfigTask::setCgi(int userId)
{
    const CgiSettingInfo &cgi = m_settings.afterAdd.cgi.info;
    DocumentRefusal refusal;
    if (const int error = NetworkIntegrate::setCgi(userId, cgi.enable, cgi.authType, &refusal))
        fail(ItemCgi, error, refusal);
}

void ParaConfigTask::setUpnpEnable(int userId)
{
    if (const int error = UpnpConfigTask::setUpnp(userId, m_settings.afterAdd.upnp.open))
        fail(ItemUpnp, error);
}

void ParaConfigTask::restore(int userId)
{
    int error = 0;
    switch (m_settings.afterAdd.restore.restoreType) {
    case RestoreTask::SimpleRestore:
        error = sdkResult(OVRIN_RestoreConfig(userId));
        break;
    case RestoreTask::CompleteRestore:
        error = RestoreTask::completeRestore(userId);
        break;
    // Any other restore type sends nothing and leaves error at 0, so it yields no row and m_ok
    // keeps its value.
    default:
        break;
    }
    if (error)
        fail(ItemRestore, error);
}

void ParaConfigTask::reboot(int userId)
{
    if (const int error = sdkResult(OVRIN_RebootDVR(userId)))
        fail(ItemReboot, error);
}

} // namespace CorvexPlugin
