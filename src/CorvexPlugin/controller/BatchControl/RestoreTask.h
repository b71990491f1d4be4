#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Restores a device's defaults: type 1 the simple restore over the device API (with a reboot when asked), any
// other type the complete restore by remote control. One row, item 1; a failed login is reported under item 1.
class RestoreTask : public DeviceTask
{
    Q_OBJECT

public:
    enum RestoreType { SimpleRestore = 1, CompleteRestore = 2 };

    void setRestoreInfo(const DeviceInfo &device, int restoreType, bool rebootAfterRestore);
    void execute() override;

    // The body of the simple-restore request.
    static QByteArray simpleRestoreBody();
    // The complete restore by remote control: 0 or the SDK's error.
    static int completeRestore(int userId);

private:
    // The simple restore: 0 or its error; a reply the bounded reader refuses sets `refusal` (CodeSentReplyUnread).
    int simpleRestore(int userId, DocumentRefusal &refusal) const;

    int m_restoreType = SimpleRestore;
    bool m_rebootAfterRestore = false;
};

} // namespace CorvexPlugin
