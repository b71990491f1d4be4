#pragma once

#include <QStandardItemModel>
#include <QVector>

namespace CorvexPlugin {

struct PreviewChannelInfo;

// The IP channels of a recorder: address, port, a "Preview" button (with an image only when the channel
// is online) and the online state.
class ChannelListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column { TypeColumn, IpColumn, PortColumn, SoftwareColumn, OperationColumn, StatusColumn, ColumnCount };
    enum Role { ChannelNoRole = 3279, DeviceInfoRole = 3280 };

    explicit ChannelListModel(QObject *parent = nullptr);

    void setChannelInfos(const QVector<PreviewChannelInfo> &channels);
    // The entry of a row: the device, the address and the channel number; port and online stay default.
    PreviewChannelInfo channelInfoAt(int row) const;

private:
    void initHeader();
};

} // namespace CorvexPlugin
