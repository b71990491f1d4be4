#pragma once

#include "PellixGlobal.h"

namespace kalui {

// Whether a window's see-through pixels (a painted shadow) show what lies below it. On X11 that needs a
// compositing manager; without one they come out black, so such a window paints itself opaque instead.
class PELLIX_EXPORT Compositing
{
public:
    static bool translucentWindows();
};

} // namespace kalui
