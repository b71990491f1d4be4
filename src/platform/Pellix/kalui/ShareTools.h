#pragma once

#include "PellixGlobal.h"

#include <QString>

class QWidget;

namespace ShareTools {

// One line of the program's log (Qt debug output, prefixed with the time).
PELLIX_EXPORT void debugMessage(const QString &message);

// Re-applies a widget's style sheet after a dynamic property that selectors read has changed.
PELLIX_EXPORT void reloadStyle(QWidget *widget);

} // namespace ShareTools
