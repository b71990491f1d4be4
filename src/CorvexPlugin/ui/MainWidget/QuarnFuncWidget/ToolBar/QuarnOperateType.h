#pragma once

#include <QMetaType>

namespace CorvexPlugin {

// The discovery page's commands. The numbers are fixed: the window dispatches on them by value; 4 is never
// raised.
enum class QuarnOperateType {
    Refresh = 0,
    ModifyNetwork = 1,
    Active = 2,
    ResetPassword = 3,
    OneKeyConfig = 5,
    OneKeyOperate = 6,
    End, // not a command: one past the last
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::QuarnOperateType)
