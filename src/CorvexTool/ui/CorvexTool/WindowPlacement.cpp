#include "WindowPlacement.h"

namespace {
constexpr int kSmallScreen = 800;
const QSize kWindowSize(1280, 800);
} // namespace

WindowPlacement WindowPlacement::fillingScreen(const QSize &available)
{
    WindowPlacement placement;
    placement.fillScreen = true;
    placement.minimumSize = QSize(available.width() - 5, available.height() - 5);
    placement.size = QSize(available.width() - 2, available.height() - 2);
    placement.position = QPoint(1, 1);
    return placement;
}

WindowPlacement WindowPlacement::forScreen(const QSize &available, const QSize &embeddedWidget)
{
    if (available.height() < kSmallScreen || available.width() < kSmallScreen)
        return fillingScreen(available);
    WindowPlacement placement;
    placement.size = kWindowSize;
    // Integer division truncates toward zero, also for a widget larger than the area.
    placement.position = QPoint((available.width() - embeddedWidget.width()) / 2,
                                (available.height() - embeddedWidget.height()) / 2);
    // Centring the embedded widget (the window less its title bar) puts the window half a title bar low: where the
    // window fits, it stays inside the area, so at 1280 x 800 it fills the screen instead of losing its bottom.
    if (available.width() >= kWindowSize.width())
        placement.position.setX(qBound(0, placement.position.x(), available.width() - kWindowSize.width()));
    if (available.height() >= kWindowSize.height())
        placement.position.setY(qBound(0, placement.position.y(), available.height() - kWindowSize.height()));
    return placement;
}
