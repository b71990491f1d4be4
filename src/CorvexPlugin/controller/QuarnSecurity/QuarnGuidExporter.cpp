#include "QuarnGuidExporter.h"

#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"

#include "kalui/TextConvert.h"

#include <QDateTime>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <cstring>

namespace CorvexPlugin {

namespace {

constexpr int kNotSupported = 8000;
constexpr int kFileNotOpened = 8007;
constexpr int kGuidFileBytes = 128;

} // namespace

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
        // Written from the reply itself: no copy of the GUID is left in memory.
        const bool written = !QuarnExportFile::write(folder, serial, QDateTime::currentDateTime(),
                                                     reinterpret_cast<const char *>(reply.data), kGuidFileBytes)
                                  .isEmpty();
        OPENSSL_cleanse(&reply, sizeof(reply));
        if (!written)
            emit signalExportGuidFileResult(ip, device.port, 1, 0, kFileNotOpened);
    }
    OPENSSL_cleanse(&input, sizeof(input));
}

} // namespace CorvexPlugin
