/*
 * Registers the record types under the exact names used in signal signatures, which queued
 * connections need to copy them.
 */
#include "Public/DeviceStateManage/StateRecordMetaTypes.h"

#include "Common/Device/DeviceInfo.h"

namespace CorvexPlugin {

void registerStateRecordMetaTypes()
{
    registerDeviceInfoMetaType();
    qRegisterMetaType<OVRIN_WORKSTATE_V40>("OVRIN_WORKSTATE_V40");
    qRegisterMetaType<OVRIN_HDCFG_V50>("OVRIN_HDCFG_V50");
}

} // namespace CorvexPlugin
