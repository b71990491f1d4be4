#include "QuarnGuidExporter.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"

#include "kalui/TextConvert.h"

#include <QDir>
#include <QFileInfo>
#include "SafeFileWriter.h"

#include <openssl/crypto.h>

#include <cstring>

namespace CorvexPlugin {

namespace {

constexpr int kNotSupported = 8000;
constexpr int kFileNotOpened = 8007;
constexpr int kGuidFileBytes = 128;

bool writeOwnerOnly(const QString &path, const char *data, int size)
{
    // Written from the reply itself: no copy of the GUID is left in memory.
    FileGuard::SafeFileWriter file(path, FileGuard::SafeFileWriter::OwnerOnly);
    return file.open() && file.write(data, size) && file.commit();
}

} // namespace

QString QuarnGuidExporter::fileName(const QString &serial, const QDateTime &now)
{
    QString name = serial;
    name.replace(QLatin1Char('\\'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
    return name + QLatin1Char('-') + now.toString(QStringLiteral("yyyyMMdd")) + now.toString(QStringLiteral("hhmm"))
        + QStringLiteral(".xml");
}

void QuarnGuidExporter::run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QString &folder,
                            const QString &password)
{
    const QFileInfo target(folder);
    const bool folderUsable = !folder.isEmpty() && target.isDir() && target.isWritable();
    QuarnGuidExportParam input{};
    const QByteArray passwordBytes = kalui::ConvertFromUnicode(password);
    const bool passwordFits = passwordBytes.size() <= static_cast<int>(sizeof(input.password));
    if (passwordFits)
        std::memcpy(input.password, passwordBytes.constData(), static_cast<size_t>(passwordBytes.size()));
    QuarnHandler handler;
    for (const QUARN_DEVICE_INFO_V40 &device : devices) {
        const QString ip = quarnText(device.ipv4Address);
        if (!(device.resetModes & 0x04)) {
            emit signalExportGuidFileResult(ip, device.port, 1, 0, kNotSupported);
            continue;
        }
        if (device.notActivated)
            continue;
        if (!folderUsable || !passwordFits) {
            emit signalExportGuidFileResult(ip, device.port, 1, 0,
                                            folderUsable ? QUARN_ERROR_PARAMETER : kFileNotOpened);
            continue;
        }
        const QByteArray serial = quarnSerial(device);
        QuarnGuidExportReply reply{};
        reply.size = sizeof(reply);
        if (!handler.getDeviceConfig(serial, QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &reply, sizeof(reply))) {
            emit signalExportGuidFileResult(ip, device.port, 1, 0, handler.getLastError());
            continue;
        }
        const QString path = QDir(folder).filePath(fileName(quarnShown(serial), QDateTime::currentDateTime()));
        const bool written = writeOwnerOnly(path, reinterpret_cast<const char *>(reply.data), kGuidFileBytes);
        OPENSSL_cleanse(&reply, sizeof(reply));
        if (!written)
            emit signalExportGuidFileResult(ip, device.port, 1, 0, kFileNotOpened);
    }
    OPENSSL_cleanse(&input, sizeof(input));
}

} // namespace CorvexPlugin
