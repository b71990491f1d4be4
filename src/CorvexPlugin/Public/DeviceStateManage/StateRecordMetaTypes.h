#pragma once

#include <OvrinStateRecords.h>

#include <QMetaType>

namespace CorvexPlugin {

// Registers the work-state and disk records (and the device record) for queued signals. Idempotent.
void registerStateRecordMetaTypes();

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(OVRIN_WORKSTATE_V40)
Q_DECLARE_METATYPE(OVRIN_HDCFG_V50)
