#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the intelligent tab to one intercom unit: card reader 1 (item 35), the pupil-distance face rule (36)
// and the identity terminal's eco mode (37). Its requests and replies are bounded to 5120 bytes.
class OrdalInterComInterllCfgTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalInterComInterllCfgTask();
    ~OrdalInterComInterllCfgTask() override;

    void setInterComIntellCfg(const struInterComIntellCfg &config) { m_config = config; }

    void execute() override;

private:
    struInterComIntellCfg m_config;
};

} // namespace CorvexPlugin
