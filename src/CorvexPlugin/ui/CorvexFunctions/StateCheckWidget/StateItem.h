#pragma once

#include <QMetaType>

// The three state-check items; the same value names a result tile and the page of the details panel. Kept out of
// any namespace so that signal signatures read plainly "StateItem".
enum StateItem { HddState = 0, ResourceUse = 1, ChannelState = 2 };

Q_DECLARE_METATYPE(StateItem)
