#pragma once

#include "Common/Device/DeviceTask.h"
#include "Common/Device/UploadWatch.h"

namespace CorvexPlugin {

// Imports a configuration file into one device, with an optional file key: one row, item 13.
class SetConfigFileTask : public DeviceTask
{
    Q_OBJECT

public:
    void setFileInfo(const QString &filePath, const QString &fileKey);
    // How long an upload may go without progress before it ends as a failure.
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }
    void execute() override;

    // The 260-byte key record: size, then the first at most 128 bytes of the key as UTF-8, zero-filled.
    static QByteArray keyRecord(const QString &fileKey);

private:
    int upload(int userId, const QByteArray &path) const;
    int waitUploadState(int uploadHandle) const;

    QString m_filePath;
    QString m_fileKey;
    int m_stallLimitMs = UploadWatch::DefaultStallLimitMs;
};

} // namespace CorvexPlugin
