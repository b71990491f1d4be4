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
    return placement;
}
