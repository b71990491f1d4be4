#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Reboots one device: one row, item 2.
class RebootTask : public DeviceTask
{
    Q_OBJECT

public:
    void execute() override;
};

} // namespace CorvexPlugin
