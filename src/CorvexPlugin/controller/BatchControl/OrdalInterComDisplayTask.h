#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the display tab to one intercom unit: wide dynamic range (item 34), picture and fill light of channel 1
// (item 33) and the video standard of its input (item 34 again).
class OrdalInterComDisplayTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalInterComDisplayTask();
    ~OrdalInterComDisplayTask() override;

    void setInterComDisplayCfg(const struInterComDisplayCfg &config) { m_config = config; }

    void execute() override;

private:
    struInterComDisplayCfg m_config;
};

} // namespace CorvexPlugin
