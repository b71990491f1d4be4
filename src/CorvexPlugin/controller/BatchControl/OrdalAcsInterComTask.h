#pragma once

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the intercom tab to one access controller: its intercom number (item 29) and the addresses of the
// devices it works with (item 30).
class OrdalAcsInterComTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalAcsInterComTask();
    ~OrdalAcsInterComTask() override;

    void setInterComCfg(const struInterComCfg &config) { m_config = config; }

    void execute() override;

private:
    struInterComCfg m_config;
};

} // namespace CorvexPlugin
