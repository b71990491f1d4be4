#pragma once

#include "QuarnRecords.h"

#include <QString>

namespace CorvexPlugin {

// The request for one network-parameter change. The flags are read by name, never by position.
struct QuarnModifyTaskInfo
{
    QString ip; // current address (before the change)
    int port = 0;
    QString mac;
    QString password;
    QString serialNo;
    QuarnNetParam netParam{};
    bool tessioSupported = false;
    bool tessioEnabled = false; // the cloud service is on at the device now
    bool tessioChecked = false; // the user's cloud-service box
    QString verificationCode;
};

} // namespace CorvexPlugin
