#pragma once

#include "Common/Device/DeviceTask.h"

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

// Fetches the device's self-signed certificate and stores it as a file named after the device's address: under
// the client software's folder when the client folder names it, in the certificate folder otherwise. One row:
// kind 5 for the file, or item 16 when the request fails.
class CertDownloadTask : public DeviceTask
{
    Q_OBJECT

public:
    // The client software's folder.
    void setCertPath(const QString &folder) { m_clientFolder = folder; }
    // The folder of certificates kept outside the client software.
    void setCertificateFolder(const QString &folder) { m_certificateFolder = folder; }
    void execute() override;

    // The file the certificate goes to; empty when the address cannot name a file inside the folder.
    QString certificateFile() const;
    // An address text made only of the characters of IPv4, IPv6 and host names, and not "." or "..".
    static bool isSafeFileName(const QString &address);

private:
    void saveCertificate(const QByteArray &certificate);

    QString m_clientFolder;
    QString m_certificateFolder;
};

} // namespace CorvexPlugin
