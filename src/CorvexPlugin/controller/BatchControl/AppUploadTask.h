#pragma once

#include "Common/Device/DeviceTask.h"
#include "Common/Device/UploadWatch.h"

namespace CorvexPlugin {

// Installs an application package on one device: item 40, code 0 or the upload's state (8000 first when the
// device does not take packages).
class AppUploadTask : public DeviceTask
{
    Q_OBJECT

public:
    void setFilePath(const QString &packagePath) { m_packagePath = packagePath; }
    // How long an upload may go without progress before it ends as a failure.
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }
    void execute() override;

private:
    // 0 or the failure code.
    int uploadFile(int userId);

    QString m_packagePath;
    int m_stallLimitMs = UploadWatch::DefaultStallLimitMs;
};

} // namespace CorvexPlugin
