#pragma once

#include "Public/UBootUpgrade/UBootUpgradeInfo.h"

#include "Vornith/Task.h"

#include <atomic>

namespace CorvexPlugin {

// Repairs one device: answers it, then polls its TFTP transfer once a second until it ends. A transfer that ends
// other than sent (state 1 or progress 100) is reported with signalResult, as is every failed step; a stopped
// task reports nothing more.
class RepairTask : public Vornith::Task
{
    Q_OBJECT

public:
    static const int NoErrorNumber = 1000;

    RepairTask();
    void setUpgradeInfo(const UBootUpgradeInfo &info);
    const UBootUpgradeInfo &upgradeInfo() const { return m_info; }
    void execute() override;
    void stop() override;

signals:
    void signalProgress(QString mac, QString ip, int state, int progress);
    void signalResult(QString mac, QString ip, int code);

private:
    int errorCode() const;

    UBootUpgradeInfo m_info;
    std::atomic<bool> m_stop{false};
};

} // namespace CorvexPlugin
