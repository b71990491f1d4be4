#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the motion-detection tab to one intercom unit (item 39).
class OrdalMobileDeteCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalMobileDeteCfgTask();
    ~OrdalMobileDeteCfgTask() override;

    void setMobileDetectionCfg(const struMobileDetectionCfg &config) { m_config = config; }

    void execute() override;

private:
    struMobileDetectionCfg m_config;
};

} // namespace CorvexPlugin
