#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HddStateInfo.h"

#include "kalui/StandardItemModel.h"

#include <QMutex>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// The disks of every device whose disk configuration arrived in the last state check, one row per disk,
// counted by state.
class HDDModel : public kalui::StandardItemModel
{
    Q_OBJECT

public:
    HDDModel();
    ~HDDModel() override;

    void clear();
    int normalCount() const { return m_normalCount; }
    int unformattedCount() const { return m_unformattedCount; }
    int exceptionCount() const { return m_exceptionCount; }
    int otherCount() const { return m_otherCount; }
    QVector<HddStateInfo> hddStateList() const { return m_hddStateList; }

    // 1536 -> "1.50 GB", 1048576 -> "1024.00 GB", 3145728 -> "3.00 TB".
    static QString formatCapacity(int megabytes);

public slots:
    void onAddHddInformation(const CorvexPlugin::DeviceInfo &device, const OVRIN_HDCFG_V50 &config);

private:
    void initHeader();
    QString statusText(int status);

    QMutex m_mutex;
    QVector<HddStateInfo> m_hddStateList;
    int m_normalCount = 0;
    int m_unformattedCount = 0;
    int m_exceptionCount = 0;
    int m_otherCount = 0;
};

} // namespace CorvexPlugin
