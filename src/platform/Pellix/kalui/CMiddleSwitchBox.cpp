/*
 * Paints a checkable button as a switch and forwards each toggled signal as SignalStateChanged, so
 * clicks and setChecked() calls report alike.
 */
#include "CMiddleSwitchBox.h"

#include "ShareTools.h"

#include <QPainter>

namespace kalui {

CMiddleSwitchBox::CMiddleSwitchBox(QWidget *parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    CORVEX_CHECK_CONNECT(connect(this, &QAbstractButton::toggled, this, &CMiddleSwitchBox::SignalStateChanged));
}

QSize CMiddleSwitchBox::sizeHint() const
{
    return QSize(40, 20);
}

// The knob's size and place derive from the track height. At 40 by 20 the track is 38 by 18 from
// (1, 1), the radius 9 and the knob 14 wide, drawn at x = 3 when off and x = 39 - 14 - 2 = 23 when
// on.
void CMiddleSwitchBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    QColor on(0xFA, 0x32, 0x39);
    QColor off(0xCC, 0xCC, 0xCC);
    if (!isEnabled()) {
        on = on.lighter(150);
        off = off.lighter(115);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? on : off);
    painter.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - knob - 2 : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
}

} // namespace kalui
