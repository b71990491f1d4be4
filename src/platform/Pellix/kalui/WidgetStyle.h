#pragma once

#include "PellixGlobal.h"

class QWidget;

namespace ShareTools {

// Re-applies a widget's style sheet after a dynamic property that selectors read has changed.
PELLIX_EXPORT void reloadStyle(QWidget *widget);

} // namespace ShareTools
