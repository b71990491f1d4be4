#include "Compositing.h"

#include <QGuiApplication>
#include <QX11Info>

namespace kalui {

bool Compositing::translucentWindows()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb"))
        return QX11Info::isCompositingManagerRunning();
    // Wayland always composes; the off-screen and minimal platforms show no desktop below a window.
    return platform.startsWith(QLatin1String("wayland"));
}

} // namespace kalui
