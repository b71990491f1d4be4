/*
 * Asks each device in turn for its GUID data and writes it to a file, while one result object
 * gathers the files, the failure count and the skipped addresses. Folder and password are checked
 * once before the loop, yet a bad one is reported for each device that passes its own support and
 * activation checks. The result goes out once at the end, after the password block is wiped.
 */
#include "QuarnGuidExporter.h"

#include "Common/Device/DeviceResult.h"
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

constexpr int kGuidFileBytes = 128;

} // namespace

// Counts and reports in one place, so result.failed matches the number of failure signals.
void QuarnGuidExporter::fail(QuarnGuidExportResult &result, const QString &ip, int port, int error)
{
    ++result.failed;
    emit signalExportGuidFileResult(ip, port, 1, 0, error);
}

void QuarnGuidExporter::run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QString &folder,
                            const QString &password)
{
    const QFileInfo target(folder);
    const bool folderUsable = !folder.isEmpty() && target.isDir() && target.isWritable();
    QuarnGuidExportParam input{};
    const QByteArray passwordBytes = kalui::ConvertFromUnicode(password);
    // The password may fill the whole field without a closing zero; a longer one is refused, not
    // cut.
    const bool passwordFits = passwordBytes.size() <= static_cast<int>(sizeof(input.password));
    if (passwordFits)
        std::memcpy(input.password, passwordBytes.constData(), static_cast<size_t>(passwordBytes.size()));
    QuarnHandler handler;
    QuarnGuidExportResult result;
    result.folder = folder;
    for (const QUARN_DEVICE_INFO_V40 &device : devices) {
        const QString ip = quarnText(device.ipv4Address);
        // Bit 0x04 must be set: a value of 0x05 passes, 0x03 is refused.
        if (!(device.resetModes & 0x04)) {
            fail(result, ip, device.port, CodeNotSupported);
            continue;
        }
        // Not a failure: the address is listed apart and result.failed does not grow.
        if (device.notActivated) {
            result.notActivated << ip;
            continue;
        }
        // When both are bad, the folder decides the error code.
        if (!folderUsable || !passwordFits) {
            fail(result, ip, device.port, folderUsable ? int(QUARN_ERROR_PARAMETER) : int(CodeOpenFileFailed));
            continue;
        }
        const QByteArray serial = quarnSerial(device);
        QuarnGuidExportReply reply{};
        reply.size = sizeof(reply);
        if (!handler.getDeviceConfig(serial, QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &reply, sizeof(reply))) {
            fail(result, ip, device.port, handler.getLastError());
            continue;
        }
        // Written from the reply itself: no copy of the GUID is left in memory.
        const QuarnExportFile::Written written = QuarnExportFile::write(
            folder, serial, QDateTime::currentDateTime(), reinterpret_cast<const char *>(reply.data), kGuidFileBytes);
        // Wiped before the outcome is examined, so a failed write leaves no GUID here either.
        OPENSSL_cleanse(&reply, sizeof(reply));
        if (written.ok())
            result.files.append(written);
        else
            fail(result, ip, device.port, written.namesTaken ? CodeExportNamesTaken : CodeOpenFileFailed);
    }
    OPENSSL_cleanse(&input, sizeof(input));
    emit signalExportFinished(result);
}

} // namespace CorvexPlugin
