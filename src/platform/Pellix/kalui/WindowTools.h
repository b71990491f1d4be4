#pragma once

#include "PellixGlobal.h"

class QWidget;

namespace kalui {

// The top-level window that holds widget (the widget itself when it is one); null for null.
// When stopAt is given, the walk up the parents ends there.
PELLIX_EXPORT QWidget *GetIndependentWindow(QWidget *widget, QWidget *stopAt = nullptr);

} // namespace kalui
