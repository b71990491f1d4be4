#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the cloud-platform access tab to one intercom unit (item 38).
class OrdalIntercomPlatfoemCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalIntercomPlatfoemCfgTask();
    ~OrdalIntercomPlatfoemCfgTask() override;

    void setPlatformAccessCfg(const struPlatformAccessCfg &config) { m_config = config; }

    void execute() override;

private:
    struPlatformAccessCfg m_config;
};

} // namespace CorvexPlugin
