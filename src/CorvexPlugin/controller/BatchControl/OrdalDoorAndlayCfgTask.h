#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the door tab to one intercom unit: door name and open duration of door 1, and the card sector check;
// both documents report item 31.
class OrdalDoorAndlayCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalDoorAndlayCfgTask();
    ~OrdalDoorAndlayCfgTask() override;

    void setDoorAndLayCfg(const struDoorAndLayCfg &config) { m_config = config; }

    void execute() override;

private:
    struDoorAndLayCfg m_config;
};

} // namespace CorvexPlugin
