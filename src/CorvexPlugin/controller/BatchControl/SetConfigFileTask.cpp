/*
 * Sends a configuration file to the device and turns the upload's end state into one reported
 * code. execute logs in and encodes the path, upload picks the call with or without a key, and
 * waitUploadState follows the handle to its end. A device that does not support the upload gets
 * the file through a direct import instead.
 */
#include "controller/BatchControl/SetConfigFileTask.h"

#include "Ovrin.h"

#include <QDebug>
#include <QFile>

#include <cstring>

namespace CorvexPlugin {

void SetConfigFileTask::setFileInfo(const QString &filePath, const QString &fileKey)
{
    m_filePath = filePath;
    m_fileKey = fileKey;
}

QByteArray SetConfigFileTask::keyRecord(const QString &fileKey)
{
    OVRIN_CONFIGFILE_KEY record;
    memset(&record, 0, sizeof record);
    record.size = sizeof record;
    // The limit counts UTF-8 bytes, not characters: 100 characters of two bytes each make 200
    // bytes, of which the first 128, or 64 characters, are kept.
    const QByteArray key = fileKey.toUtf8().left(128);
    memcpy(record.key, key.constData(), size_t(key.size()));
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

void SetConfigFileTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    // The file name in the system's own file-name encoding; the process text codec stays as it is.
    const QByteArray path = QFile::encodeName(m_filePath);
    reportItem(ItemConfigFile, upload(login.userId(), path));
}

int SetConfigFileTask::upload(int userId, const QByteArray &path) const
{
    int handle = -1;
    if (m_fileKey.isEmpty()) {
        handle = OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE, nullptr, 0, path.constData());
    } else {
        const QByteArray record = keyRecord(m_fileKey);
        handle = OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE_WITH_KEY, record.constData(),
                                  uint32_t(record.size()), path.constData());
    }
    // 0 is a valid handle; only a negative one means the upload did not start.
    if (handle >= 0)
        return waitUploadState(handle);
    // Kept before the import is tried: if that fails too, the row shows this first error, not the
    // import's own.
    const int error = OVRIN_GetLastError();
    if (error != OVRIN_ERROR_NOT_SUPPORTED)
        return error;
    // Devices without the upload take the file through the direct import.
    return OVRIN_SetConfigFile(userId, path.constData()) ? 0 : error;
}

int SetConfigFileTask::waitUploadState(int uploadHandle) const
{
    const UploadWatch::Outcome outcome = UploadWatch([this] { return isStopped(); }, m_stallLimitMs)
                                             .watch(uploadHandle, false);
    // Closed before the outcome is judged, so each return below leaves no open handle. The outcome
    // already holds the state and progress.
    OVRIN_UploadClose(uploadHandle);
    // Covers a stopped task and an upload that stalled past the limit.
    if (outcome.end != UploadWatch::End::Finished) {
        qDebug() << "--------upload ended without an answer-------";
        return CodeUploadFailed;
    }
    switch (outcome.state) {
    case OVRIN_UPLOAD_DONE:
        qDebug() << "--------success-------";
        return 0;
    case OVRIN_UPLOAD_FAILED:
        qDebug() << "--------failed-------";
        return OVRIN_UPLOAD_FAILED;
    case OVRIN_UPLOAD_WRONG_KEY:
        qDebug() << "--------key error-------";
        return OVRIN_UPLOAD_WRONG_KEY;
    case OVRIN_UPLOAD_DISCONNECTED:
        // A connection lost at 100 percent counts as done, since the whole file had gone out; at
        // 99 it is still a network failure.
        if (outcome.progress == 100) {
            qDebug() << "--------success-------";
            return 0;
        }
        qDebug() << "--------network break-------";
        return OVRIN_UPLOAD_DISCONNECTED;
    default:
        return outcome.state;
    }
}

} // namespace CorvexPlugin
