#pragma once

#include <QString>

namespace CorvexPlugin {

// One channel row of the last state check, for the report.
struct ChannelStateInfo
{
    QString ip;
    int port = 0;
    int channelNo = -1;
    QString signalState;
    QString recordState;
    QString hardwareState;
    QString bitRate;
    int clientCount = -1;
    int ipcLinkCount = -1;
    QString exceedMaxConnection;
};

} // namespace CorvexPlugin
