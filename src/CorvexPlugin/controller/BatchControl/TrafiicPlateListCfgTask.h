#pragma once

#include "Common/Device/DeviceTask.h"

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

class HttpClient;

// Uploads a licence-plate list workbook to a traffic camera over its HTTP API, with a security token asked of
// the device first. One row for the device (item -1, channel 0).
class TrafiicPlateListCfgTask : public DeviceTask
{
    Q_OBJECT

public:
    static constexpr int UploadTimeoutMs = 25000;

    void setFilePath(const QString &path) { m_filePath = path; }
    void execute() override;

private:
    QString getToken(HttpClient &client) const;
    // 0, CodeUploadFailed for a reply that does not confirm the upload, or the outcome of a reply the reader turns
    // away (with `refusal` set).
    int uploadPlateList(HttpClient &client, int channel, const QByteArray &bytes, const QString &token,
                        DocumentRefusal &refusal) const;

    QString m_filePath;
};

} // namespace CorvexPlugin
