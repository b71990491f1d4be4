#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

#include <QVector>

struct OVRIN_GB28181_ACCESS;
struct OVRIN_ENCODING_ID;

namespace CorvexPlugin {

// Writes one GB28181 template row to its device, channel by channel: the access record and the encoding IDs.
// Re-reads the device facts after the login. Whole-device rows (item -1), one per write.
class GB28181ParaCfgTask : public DeviceTask
{
    Q_OBJECT

public:
    void setTaskInfo(const GB28181TaskInfo &info);
    void execute() override;

    // The row's set values into the access record; the word at byte 504 becomes 1.
    void applyAccessConfig(OVRIN_GB28181_ACCESS &record) const;
    // The row's encoding IDs into the records of channels 1 and 2; every record's size word becomes 324.
    void applyEncodingIds(OVRIN_ENCODING_ID *records, int count) const;

private:
    void refreshFacts(int userId);
    void configChannel(int userId, int channel);
    int writeEncodingIds(int userId);

    GB28181TaskInfo m_info;
    int m_analogChannelCount = 0;
};

} // namespace CorvexPlugin
