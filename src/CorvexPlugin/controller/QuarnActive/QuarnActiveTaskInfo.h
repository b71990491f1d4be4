#pragma once

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

// The request for one activation.
struct QuarnActiveTaskInfo
{
    QByteArray serial; // the serial number's bytes from the device's discovery record (quarnSerial)
    QString ip;
    int port = -1;
    QString password;
    int tessioValue = -1;     // -1 leaves the cloud service alone; otherwise the value of command 8 (1 on)
    QString verificationCode; // empty: no command 9 before command 8
};

} // namespace CorvexPlugin
