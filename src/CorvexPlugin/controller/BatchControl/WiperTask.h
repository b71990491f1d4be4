#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Starts or stops the wiper of every channel: one row per channel (item 3) with the share of channels done.
class WiperTask : public DeviceTask
{
    Q_OBJECT

public:
    // on: true starts the wiper, false stops it.
    void setWiperInfo(const DeviceInfo &device, bool on);
    void execute() override;

private:
    bool m_stopWiper = false;
};

} // namespace CorvexPlugin
