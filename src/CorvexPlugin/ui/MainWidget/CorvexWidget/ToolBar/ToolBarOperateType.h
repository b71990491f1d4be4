#pragma once

#include <QMetaType>

namespace CorvexPlugin {

// Every command the device page's tool bar, menus, row buttons and header filters raise. The numbers are fixed:
// dispatchers act on them by value. 9, 12, 29 and 32 are never raised; the window still answers 32.
enum ToolBarOperateType {
    Refresh = 0,
    AddDevice = 1,
    DeleteDevice = 2,
    CheckUpgrade = 3,
    Upgrade = 4,
    UpgradeReport = 5,
    ParamConfig = 6,
    DeviceCheck = 7,
    AddIpc = 8,
    Reboot = 10,
    RestoreDefault = 11,
    WiperOpen = 13,
    WiperClose = 14,
    SchoolTime = 15,
    BinFileConfig = 16,
    DownloadCert = 17,
    OsdAlignLeft = 18,
    OsdAlignRight = 19,
    OsdAlignGB = 20,
    OsdInput = 21,
    VideoParam = 22,
    TrafficPlateList = 23,
    UpnpOpen = 24,
    UpnpClose = 25,
    CgiConfig = 26,
    OnvifConfig = 27,
    OrdalConfig = 28,
    GB28181Config = 30,
    ParloConfig = 31,
    CusIpConfig = 32,
    AcsParamConfig = 33,
    InterComParamConfig = 34,
    AppDownload = 35,
    DeviceTypeFilter = 36,
    DeviceClassFilter = 37,
    // Not a command: one past the last, the end of every walk over the codes. A new command goes above it.
    ToolBarOperateTypeEnd
};

// True for the values a control can raise (every code below the end without 9, 12, 29 and 32).
constexpr bool isRaisedOperateType(int value)
{
    return value >= Refresh && value < ToolBarOperateTypeEnd && value != 9 && value != 12 && value != 29 && value != 32;
}

// True for the commands whose run changes the ticked devices (Delete takes their rows away). The template runs (OSD
// input, GB28181, platform access, network addresses) change the devices their template file names, not the ticked
// ones.
constexpr bool changesTickedDevices(int value)
{
    switch (value) {
    case DeleteDevice:
    case Upgrade:
    case ParamConfig:
    case AddIpc:
    case Reboot:
    case RestoreDefault:
    case WiperOpen:
    case WiperClose:
    case SchoolTime:
    case BinFileConfig:
    case DownloadCert:
    case OsdAlignLeft:
    case OsdAlignRight:
    case OsdAlignGB:
    case VideoParam:
    case TrafficPlateList:
    case UpnpOpen:
    case UpnpClose:
    case CgiConfig:
    case OnvifConfig:
    case OrdalConfig:
    case AcsParamConfig:
    case InterComParamConfig:
    case AppDownload:
        return true;
    default:
        return false;
    }
}

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::ToolBarOperateType)
