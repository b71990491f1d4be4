#pragma once

#include <QMetaType>

namespace CorvexPlugin {

// The three state-check items; the same value names a result tile and the page of the details panel.
enum StateItem { HddState = 0, ResourceUse = 1, ChannelState = 2 };

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::StateItem)
