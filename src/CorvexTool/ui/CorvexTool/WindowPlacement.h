#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the framed window goes on the screen's available area: 1280 x 800 centred by the embedded widget's
// size, or nearly the whole area when that is lower or narrower than 800 pixels.
struct WindowPlacement
{
    bool fillScreen = false;
    QSize minimumSize; // only set when filling the screen
    QSize size;
    QPoint position;

    static WindowPlacement forScreen(const QSize &available, const QSize &embeddedWidget);
    static WindowPlacement fillingScreen(const QSize &available);
};
