#pragma once

#include "Public/UBootUpgrade/UBootUpgradeInfo.h"

#include <QList>
#include <QMutex>
#include <QObject>

namespace Vornith {
class Task;
class ThreadManager;
} // namespace Vornith

namespace CorvexPlugin {

class RepairTask;

// Runs repairs on a pool and relays their reports to the owner's thread. Keeps its own list of tasks, so tasks
// dropped by stop() or by a failed start are deleted once and never counted twice.
class UBootUpgradeManager : public QObject
{
    Q_OBJECT

public:
    UBootUpgradeManager();
    ~UBootUpgradeManager() override;

    void init(int n);
    void setRunNumber(int n);
    void addUpgradeInfo(const UBootUpgradeInfo &info);
    // False while an earlier start still runs, or before init; the queued repairs are then dropped.
    bool start();
    void stop();
    void waitFinish();
    int taskCount() const;

signals:
    void signalUpgradeProgress(QString mac, QString ip, int state, int progress);
    void signalResult(QString mac, QString ip, int code);
    void signalFinish();

public slots:
    void slotTaskFinished(Vornith::Task *task);

private:
    void dropAll();

    Vornith::ThreadManager *m_pool;
    QList<RepairTask *> m_tasks;
    int m_unfinished = 0;
    mutable QMutex m_mutex;
};

} // namespace CorvexPlugin
