#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

#include <QByteArray>

namespace CorvexPlugin {

class HttpClient;

// Sets the ONVIF and CGI switches (and the CGI certificate type) and optionally adds an ONVIF user, over the
// device's HTTP API only. Reports failures only: rows of item 10, channel 0; a device that succeeds gives none.
class HttpConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    static constexpr int HttpTimeoutMs = 15000;

    void setTaskInfo(const HttpTaskInfo &info);
    void execute() override;

    // The UserList document of the row's ONVIF user: CR LF between lines, none after the last, texts escaped; empty
    // for a text that holds a character XML does not allow, the reason to `reason` (logged when none is given).
    QByteArray buildOnvifUserListXml(QString *reason = nullptr) const;

private:
    void configure(HttpClient &client);
    // Patches the switches into the Integrate document read (`reply`) and writes it back; an unreadable reply is
    // reported and not written over.
    void writeIntegrate(HttpClient &client, const QByteArray &reply);
    // 0, the client's error, or the device's refusal of the write; an empty body (not made, for the reason `unmade`)
    // and a reply that cannot be read are refused in `refusal`.
    int send(HttpClient &client, const char *path, int method, const QByteArray &body, const QString &unmade,
             DocumentRefusal &refusal) const;
    QByteArray url(const char *path) const;
    void reportFailure(int code, const DocumentRefusal &refusal = DocumentRefusal());

    HttpTaskInfo m_info;
};

} // namespace CorvexPlugin
