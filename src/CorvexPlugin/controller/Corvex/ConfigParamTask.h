#pragma once

#include "Common/Device/DeviceTask.h"

#include <QVector>

#include <atomic>

namespace Mirrane {
class BaseCopyer;
class CopyerManager;
} // namespace Mirrane

namespace CorvexPlugin {

// Copies the chosen parameter groups of the template device to one target device: one login, the target's
// channels, then every group's writes in order, each reported with the running percentage.
class ConfigParamTask : public DeviceTask
{
    Q_OBJECT

public:
    ConfigParamTask();
    ~ConfigParamTask() override;

    // Copies the device record and clones every template copyer; a group that cannot be cloned is skipped.
    void setTaskInfo(const DeviceInfo &device, const QVector<Mirrane::BaseCopyer *> &copyers);
    void execute() override;

    // GUI thread, after the finish notice: a device whose writes did not all report (nothing to copy, or a
    // group reporting fewer writes than announced) gets one closing result at 100 so its row ends.
    void reportUnfinished();

    int cloneCount() const { return m_clones.size(); }

signals:
    // Address as entered, SDK port, kind (2 a write, 3 the login), group, channel, percentage, code.
    void signalCorvexParaResult(QString ip, int port, int kind, int group, int channel, int percentage, int error);

public slots:
    void onConvertRetToSignal(int type, int channel, int error);

private:
    QVector<Mirrane::BaseCopyer *> m_clones;
    int m_done = 0;
    std::atomic_int m_total{0};
    std::atomic_bool m_loggedIn{false};
    std::atomic_bool m_closed{false};
    Mirrane::CopyerManager *m_cloner;
};

} // namespace CorvexPlugin
