/*
 * Logs in once and sends the wiper command to each channel in turn, reporting every channel's own
 * result, so a failure on one channel does not keep the next from being tried.
 */
#include "controller/BatchControl/WiperTask.h"

#include "Common/Device/DeviceChannels.h"

#include "Ovrin.h"

namespace CorvexPlugin {

void WiperTask::setWiperInfo(const DeviceInfo &device, bool on)
{
    setDeviceInfo(device);
    // Kept inverted because the PTZ call below gets 0 to start and 1 to stop.
    m_stopWiper = !on;
}

void WiperTask::execute()
{
    const DeviceLoginGuard login(m_device);
    if (!login) {
        reportProgress(KindLoginFailed, ItemWholeDevice, WholeDeviceChannel, 0, login.error());
        return;
    }
    // The wiper reads the channel list with channel argument -1.
    const QVector<int> channels = DeviceChannels::read(login.userId(), -1).all();
    int done = 0;
    for (const int channel : channels) {
        const bool ok = OVRIN_PTZControl_Other(login.userId(), channel, OVRIN_PTZ_WIPER, m_stopWiper ? 1 : 0);
        const int error = ok ? 0 : OVRIN_GetLastError();
        ++done;
        // Integer division: 3 channels report 33, 66 and 100.
        reportProgress(KindItemFinished, ItemWiper, channel, done * 100 / channels.size(), error);
    }
}

} // namespace CorvexPlugin
