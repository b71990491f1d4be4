#pragma once

#include "controller/BatchControl/CgiSettingInfo.h"
#include "controller/BatchControl/OnvifSettingInfo.h"
#include "controller/BatchControl/VideoParaInfo.h"

#include <QString>

namespace CorvexPlugin {

// Re-addressing choices of a one-key run; with modifyNetParam off the devices keep their discovered address.
struct FastConfigNetworkSettings
{
    bool modifyNetParam = false;
    QString startIp = QStringLiteral("10.17.138.200"); // device n of the run gets this address plus n
    QString subnetMask = QStringLiteral("255.255.255.0");
    QString gateway = QStringLiteral("10.17.138.254");
    int port = 8000;   // SDK port, sent as 16 bits
    int httpPort = 80; // sent as 16 bits
};

// Upgrade instead of configuring; carried out by the page's upgrade run.
struct FastConfigUpgradeSettings
{
    bool enabled = false;
    int method = 1;            // 0 online, 1 file, 2 directory, 3 placeholder, 4 local, 5 module
    QString path;              // package file or folder
    int maxUpgradeNumber = 30; // upgrades at once
    int moduleType = 0;        // 0 none, 1 MCU, 2 card reader, 3 fingerprint module, 4 lane controller
    int moduleNumber = 0;
};

struct FastConfigRestoreSettings
{
    bool enabled = false;
    int restoreType = 0; // 1 simple, 2 complete
};

// One device-API request sent to every device.
struct FastConfigOrdalRequestSettings
{
    bool enabled = false;
    int bodySource = 0; // 0 typed, 1 file; only restores the wizard page
    QString body;
    QString requestLine; // method, a blank and the path
};

struct FastConfigVideoParaSettings
{
    bool enabled = false;
    VideoParaInfo info; // -1 keeps the device's value
};

struct FastConfigWiperSettings
{
    bool enabled = false;
    bool open = false; // start the wiper; off stops it
};

struct FastConfigOnvifSettings
{
    bool enabled = false;
    OnvifSettingInfo info;
};

struct FastConfigCgiSettings
{
    bool enabled = false;
    CgiSettingInfo info;
};

struct FastConfigUpnpSettings
{
    bool enabled = false;
    bool open = false;
};

// The steps applied to every device once it is added, each ticked or not.
struct FastConfigAfterAddSettings
{
    FastConfigUpgradeSettings upgrade;
    FastConfigRestoreSettings restore;
    FastConfigOrdalRequestSettings ordalRequest;
    FastConfigVideoParaSettings videoPara;
    FastConfigWiperSettings wiper;
    FastConfigOnvifSettings onvif;
    FastConfigCgiSettings cgi;
    FastConfigUpnpSettings upnp;
};

// Every choice of the one-key wizard; each holder keeps its own copy.
struct FastConfigSettings
{
    QString adminPassword; // activation password and the password of the "admin" login afterwards
    FastConfigNetworkSettings network;
    FastConfigAfterAddSettings afterAdd;
    bool deleteDevice = false; // remove a device from the list and database once configured
    bool rebootDevice = false; // reboot as the last step; also handed to upgrades

    // The wizard's password check: a password of blanks only counts as none.
    bool hasPassword() const { return !adminPassword.trimmed().isEmpty(); }
};

} // namespace CorvexPlugin
