#pragma once

#include "Common/Device/DeviceTask.h"

#include <QVector>

namespace CorvexPlugin {

// Sets the OSD alignment of every channel of the device: one row per channel written (item 17, channel -1).
class OsdAlignTask : public DeviceTask
{
    Q_OBJECT

public:
    // 0 left, 1 right, 2 national standard.
    void setAlignment(int alignment) { m_alignment = alignment; }
    void execute() override;

    // The record's alignment code: 2 left, 1 right, 3 national standard.
    static uint8_t alignmentCode(int alignment);

private:
    void alignChannels(int userId, const QVector<int> &channels);

    int m_alignment = 0;
};

} // namespace CorvexPlugin
