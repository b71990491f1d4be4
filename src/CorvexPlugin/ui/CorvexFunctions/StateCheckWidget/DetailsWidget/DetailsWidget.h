/*
 * Declares the panel that stands between the source of check results and the three pages that
 * tabulate them. The owner emits the result signals on this object, and the pages pick them up; it
 * listens to signalStateCheck for refresh requests. What was collected is then read through the
 * getters, and clearDetails empties it.
 */
#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "ui/BaseWidget/BaseWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStateInfo.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HddStateInfo.h"

#include <QMap>
#include <QVector>

namespace Ui {
class DetailsWidget;
}

class QButtonGroup;

namespace CorvexPlugin {

struct DeviceInfo;

class ChannelStatusWidget;
class DiskStatusWidget;
class ResourceStatusWidget;

// The state check's details: disks, resource use and channels of the last run on three pages. Computes nothing:
// relays the engine's results to its pages and lets the inspection panel read what they collected.
class DetailsWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DetailsWidget(QWidget *parent = nullptr);
    ~DetailsWidget() override;

    // Accepts 0 for disks, 1 for resource use and 2 for channels; other values change nothing.
    void showDetailsPage(int page);
    int currentPage() const;
    void clearDetails();

    // A count of -1 from these getters means the page is not there, while 0 means nothing of that
    // kind was found.
    int hddNormalCount() const;
    int hddUnformattedCount() const;
    int hddExceptionCount() const;
    int hddOtherCount() const;
    QVector<HddStateInfo> hddStateList() const;
    int resourceHardwareErrorCount() const;
    int resourceCpuAbnormalCount() const;
    int resourceNormalCount() const;
    int resourceDeviceCount() const;
    QMap<int, QString> resourceStateMap() const;
    int channelRecordingCount() const;
    int channelNotRecordingCount() const;
    QVector<ChannelStateInfo> channelStateList() const;

    DiskStatusWidget *diskPage() const { return m_diskPage; }
    ResourceStatusWidget *resourcePage() const { return m_resourcePage; }
    ChannelStatusWidget *channelPage() const { return m_channelPage; }

signals:
    // Feeds both the resource page and the channel page, so one emission adds to two tables.
    void signalCheckStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);
    void signalCheckStateError(const CorvexPlugin::DeviceInfo &device, int error);
    // Disk data comes in a record of its own, so the disk table fills independently of the other
    // two.
    void signalHddStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_HDCFG_V50 &config);
    void signalStateCheck();
    // Carries true while a check runs; the pages disable their refresh buttons for that time.
    void signalCheckingStateChanged(bool checking);

public slots:
    void onTabBtnClicked();

private:
    void initUi();
    void initConnection();

    Ui::DetailsWidget *ui;
    DiskStatusWidget *m_diskPage = nullptr;
    ResourceStatusWidget *m_resourcePage = nullptr;
    ChannelStatusWidget *m_channelPage = nullptr;
    QButtonGroup *m_buttons = nullptr;
};

} // namespace CorvexPlugin
