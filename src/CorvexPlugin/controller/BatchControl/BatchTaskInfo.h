#pragma once

// Rows of the settings templates and panel records that the batch builders hand to their tasks. An int of -1 or
// an empty text means "keep the device's value" unless a field says otherwise.

#include "controller/BatchControl/VideoParaInfo.h"

#include <QString>

namespace CorvexPlugin {

// One row of the platform-access template.
struct ParloTaskInfo
{
    QString ip;
    int port = -1;
    QString userName;
    QString password;
    int enable = -1; // 1 yes, 0 no, -1 empty cell
    QString serverAddress;
    int serverPort = -1;
    QString deviceId;
    QString encryptKey;
};

// One row of the network-parameter template.
struct IPTaskInfo
{
    QString ip;
    int port = 0;
    QString userName;
    QString password;
    QString targetIp;
    QString targetGateway; // empty: keep the device's gateway
    int targetPort = 0;    // 0 or -1: keep the device's SDK port
};

// One row of the GB28181 template.
struct GB28181TaskInfo
{
    QString ip;
    int port = 0;
    QString userName;
    QString password;
    int enable = -1;
    int localSipPort = -1;
    int transProtocol = -1;   // 0 UDP, 1 TCP
    int protocolVersion = -1; // 0 2011, 1 2015, 2 2016
    QString sipServerId;
    QString sipServerDomain;
    QString sipServerIp;
    int sipServerPort = -1;
    QString sipUserName;
    QString sipUserNotificationId;
    QString sipPassword;
    int registrationValidity = -1;
    int heartbeatTime = -1;
    int streamType = -1; // 1 main, 2 sub, 3 third stream
    int maxHeartbeat = -1;
    QString encodingId[2]; // encoding IDs of channels 1 and 2
};

// One row of the OSD template.
struct OsdTaskInfo
{
    static constexpr int LineCount = 8;

    QString userName;
    QString password;
    QString ip;
    int port = 0;
    int configOsd = 0; // 0: only re-read the device facts
    int channel = -1;  // -1: every channel
    int spare = -1;
    QString channelName;
    QString line[LineCount];
    QString font; // "32*32"
};

// One row of the HTTP configuration file.
struct HttpTaskInfo
{
    QString userName;
    QString password;
    QString ip;
    int port = 0; // HTTP port
    bool configOnvif = false;
    bool enableOnvif = false;
    bool addOnvifUser = false;
    QString onvifUserType; // the translated "Media", "Admin" or "Operator"
    QString onvifUserName;
    QString onvifUserPassword;
    bool configCgi = false;
    bool enableCgi = false;
    QString cgiType; // certificate type, written as given
};

} // namespace CorvexPlugin
