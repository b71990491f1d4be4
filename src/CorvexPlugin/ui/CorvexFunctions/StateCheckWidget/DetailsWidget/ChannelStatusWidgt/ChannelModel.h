#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStateInfo.h"

#include "kalui/StandardItemModel.h"

#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

// The channels of every device whose work state arrived in the last state check, one row per channel.
class ChannelModel : public kalui::StandardItemModel
{
    Q_OBJECT

public:
    ChannelModel();
    ~ChannelModel() override;

    void clear();
    int recordingCount() const { return m_recordingCount; }
    int notRecordingCount() const { return m_notRecordingCount; }
    QVector<ChannelStateInfo> channelStateList() const { return m_channelStateList; }

    // 512 -> "512 bps", 2048 -> "2.00 Kbps", 4194304 -> "4.00 Mbps", 1073741824 -> "1.00 Gbps".
    static QString formatBitRate(int bitsPerSecond);

public slots:
    void onAddChannelInformation(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);

private:
    void initHeader();
    void addChannel(const DeviceInfo &device, const OVRIN_CHANNELSTATE_V40 &channel);
    // A state cell: its text (empty for a value without one) with sort value 1 or 0 and the given extra role.
    QStandardItem *stateItem(int value, int onValue, const QString &onText, int offValue, const QString &offText,
                             int extraRole, QString &text);

    QVector<ChannelStateInfo> m_channelStateList;
    int m_recordingCount = 0;
    int m_notRecordingCount = 0;
};

} // namespace CorvexPlugin
