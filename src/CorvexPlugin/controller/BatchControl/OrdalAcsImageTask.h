#pragma once

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// Applies the image tab to one access controller: wide dynamic range (item 24) and fill light (item 25).
class OrdalAcsImageTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalAcsImageTask();
    ~OrdalAcsImageTask() override;

    void setImageCfg(const struImageCfg &config) { m_config = config; }

    void execute() override;

private:
    struImageCfg m_config;
};

} // namespace CorvexPlugin
