#pragma once

#include <QMetaType>

namespace CorvexPlugin {

// Whether a new error row raises a lowered error panel (stick mode) or leaves it where it is.
enum SpreadSection {
    UnstickSection = 0,
    StickSection = 1,
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::SpreadSection)
