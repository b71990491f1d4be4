#pragma once

#include "Common/Device/DeviceInfo.h"

#include "QuarnRecords.h"

#include <QMetaType>

namespace CorvexPlugin {

// One successful activation (operateKind 1) or network change (2). Carried in a QVariant across threads by value.
// Its device record holds the admin password of an activation: never stream it into a log.
struct QuarnOperateInfo
{
    DeviceInfo deviceInfo;
    int operateKind = 0;
    int activeState = -1;     // 1 when the device is now activated
    QuarnNetParam netParam{}; // the block written by a network change; all zero for an activation
};

// Registers "CorvexPlugin::QuarnOperateInfo" once; safe from any thread.
int registerQuarnOperateInfoMetaType();

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::QuarnOperateInfo)
