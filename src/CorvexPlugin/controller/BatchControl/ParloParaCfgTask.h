#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

#include <QByteArray>

namespace CorvexPlugin {

class HttpClient;

// Writes one platform-access template row to its device over the device's HTTP API: reads the Parlo document,
// changes the row's set values and writes it back. Re-reads the device facts after the SDK login first. One
// whole-device row.
class ParloParaCfgTask : public DeviceTask
{
    Q_OBJECT

public:
    static constexpr int HttpTimeoutMs = 15000;

    void setTaskInfo(const ParloTaskInfo &info);
    void execute() override;

    // The document to write: the device's with the row's set values when it is XML, else a new Parlo document.
    QByteArray updateParloConfig(const QByteArray &document) const;

private:
    QByteArray getParloConfig(HttpClient &client, int &status) const;
    void setParloConfig(HttpClient &client, int &status, const QByteArray &document) const;
    QByteArray url() const;

    ParloTaskInfo m_info;
};

} // namespace CorvexPlugin
