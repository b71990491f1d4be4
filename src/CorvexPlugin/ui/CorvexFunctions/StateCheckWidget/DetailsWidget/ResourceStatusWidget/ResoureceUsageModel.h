#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "kalui/StandardItemModel.h"

#include <QMap>
#include <QMutex>

namespace CorvexPlugin {

struct DeviceInfo;

// One row per device whose work state arrived in the last state check, counted by device state.
class ResoureceUsageModel : public kalui::StandardItemModel
{
    Q_OBJECT

public:
    ResoureceUsageModel();
    ~ResoureceUsageModel() override;

    void clear();
    int hardwareErrorCount() const { return m_hardwareErrorCount; }
    int cpuAbnormalCount() const { return m_cpuAbnormalCount; }
    int normalCount() const { return m_normalCount; }
    int deviceCount() const { return m_deviceCount; }
    // Device id to state text; the first row of an id wins.
    QMap<int, QString> deviceStateMap() const;

public slots:
    void onAddResourceInformation(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);

private:
    void initHeader();

    QMutex m_mutex;
    int m_hardwareErrorCount = 0;
    int m_cpuAbnormalCount = 0;
    int m_normalCount = 0;
    int m_deviceCount = 0;
};

} // namespace CorvexPlugin
