/*
 * Requests a device's self-signed certificate over a login and writes the reply to a file named
 * after the device's address. execute() handles the request and reports its failures itself; only
 * a non-empty reply reaches saveCertificate(), which asks certificateFile() for the path and
 * reports the file stage. Both folders and the device must be set before execute().
 */
#include "controller/BatchControl/CertDownloadTask.h"

#include "Common/Device/DeviceApiRequest.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include "SafeFileWriter.h"

namespace CorvexPlugin {

namespace {

constexpr int BufferSize = 8192;
const char *const kClientName = "Velora";

} // namespace

bool CertDownloadTask::isSafeFileName(const QString &address)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.:-]{1,253}$"));
    return pattern.match(address).hasMatch() && !address.contains(QLatin1String("..")) && address != QLatin1String(".");
}

QString CertDownloadTask::certificateFile() const
{
    if (!isSafeFileName(m_device.ip))
        return QString();
    QDir folder;
    if (m_clientFolder.contains(QLatin1String(kClientName))) {
        // The cert folder is made only inside an installed client.
        const QDir client(m_clientFolder + QStringLiteral("/Velora Client"));
        // If the client directory is missing, nothing is created, but the path inside it is still
        // returned.
        if (client.exists())
            client.mkpath(QStringLiteral("cert"));
        folder.setPath(client.filePath(QStringLiteral("cert")));
    } else {
        folder.setPath(m_certificateFolder);
        folder.mkpath(QStringLiteral("."));
    }
    const QString file = QDir::cleanPath(folder.absoluteFilePath(m_device.ip));
    return file.startsWith(QDir::cleanPath(folder.absolutePath()) + QLatin1Char('/')) ? file : QString();
}

void CertDownloadTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    DeviceApiOptions options;
    options.replyBufferSize = BufferSize;
    options.statusBufferSize = BufferSize;
    const DeviceApiReply reply = DeviceApiRequest::send(
        login.userId(), "GET /ORDAL/Security/deviceCertificate/selfSignCert", {}, options);
    if (!reply.ok()) {
        reportItem(ItemCertificate, reply.error);
        return;
    }
    // An empty answer is no certificate: nothing is stored.
    if (reply.document.isEmpty()) {
        reportItem(ItemCertificate, CodeNotSupported);
        return;
    }
    qDebug() << "certificate of" << m_device.ip << "received," << reply.document.size() << "bytes";
    saveCertificate(reply.document);
}

void CertDownloadTask::saveCertificate(const QByteArray &certificate)
{
    const QString fileName = certificateFile();
    qDebug() << "certificate file" << fileName;
    // An empty name skips the write and is reported with the same code as a failed write.
    const bool saved = !fileName.isEmpty() && FileGuard::SafeFileWriter::writeFile(fileName, certificate);
    reportResult(KindFileStage, ItemWholeDevice, WholeDeviceChannel, saved ? 0 : FileStageOpenFailed);
}

} // namespace CorvexPlugin
