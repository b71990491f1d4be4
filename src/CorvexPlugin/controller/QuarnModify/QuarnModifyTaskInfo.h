#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

// The request for one network-parameter change. The flags are read by name, never by position.
struct QuarnModifyTaskInfo
{
    QString ip; // current address (before the change)
    int port = 0;
    QString mac; // the device's MAC key (quarnMacKey): its MAC bytes, one character each
    QString password;
    QByteArray serial; // the serial number's bytes from the discovery record (quarnSerial), for the cloud service
    QuarnNetParam netParam{};
    bool tessioSupported = false;
    bool tessioEnabled = false; // the cloud service is on at the device now
    bool tessioChecked = false; // the user's cloud-service box
    QString verificationCode;

    // A request for the device of this discovery record: its address and port before the change, its MAC key,
    // serial number and whether its cloud service is on now; the rest is the caller's.
    static QuarnModifyTaskInfo forDevice(const QUARN_DEVICE_INFO_V40 &record);
};

} // namespace CorvexPlugin
