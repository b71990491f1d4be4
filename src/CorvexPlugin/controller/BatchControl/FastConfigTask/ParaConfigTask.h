#pragma once

#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

namespace CorvexPlugin {

// The after-add stage of the one-key run for one device: logs in as "admin" with the run's password, applies the
// ticked steps in a fixed order (device-API request, video parameters, wiper, ONVIF, CGI, UPnP, restore, reboot),
// logs out and reports whether every step succeeded. A failing step sends its row and the next steps still run.
class ParaConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    void setFastConfigSettings(const FastConfigSettings &settings);
    void execute() override;

signals:
    void signalFastConfigFinished(QString ip, int port, bool ok);

private:
    void fail(int item, int error, int channel = WholeDeviceChannel);
    // The same, the row carrying why its device document was refused, when it was.
    void fail(int item, int error, const DocumentRefusal &refusal, int channel = WholeDeviceChannel);
    void sendOrdalRequest(int userId);
    void setVideoPara(int userId, const QVector<int> &channels);
    void setWiper(int userId, const QVector<int> &channels);
    void setOnvif(int userId);
    void setCgi(int userId);
    void setUpnpEnable(int userId);
    void restore(int userId);
    void reboot(int userId);

    FastConfigSettings m_settings;
    bool m_ok = true;
};

} // namespace CorvexPlugin
