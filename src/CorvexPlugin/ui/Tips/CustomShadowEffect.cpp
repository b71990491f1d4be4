/*
 * Paints a source with a blurred, tinted copy of itself behind it. Distance and blur radius feed
 * two places that have to agree: boundingRectFor() widens the area reserved for the effect, and
 * draw() fetches the source padded to that area, then stretches, blurs and colours a copy.
 */
#include "ui/Tips/CustomShadowEffect.h"

#include <QImage>
#include <QPainter>

// No public Qt header declares this function, so the parameter types here must match the library's
// or linking fails.
QT_BEGIN_NAMESPACE
// Exported by the Qt widgets library; the same blur QGraphicsDropShadowEffect uses.
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter *p, QImage &blurImage, qreal radius, bool quality, bool alphaOnly,
                                          int transposed = 0);
QT_END_NAMESPACE

namespace CorvexPlugin {

CustomShadowEffect::CustomShadowEffect(QObject *parent)
    : QGraphicsEffect(parent)
{
}

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    // Tells Qt that the reach has changed; otherwise a larger shadow could be cut off at the old
    // rectangle.
    updateBoundingRect();
}

void CustomShadowEffect::setBlurRadius(double blurRadius)
{
    m_blurRadius = blurRadius;
    updateBoundingRect();
}

void CustomShadowEffect::setColor(const QColor &color)
{
    m_color = color;
}

QRectF CustomShadowEffect::boundingRectFor(const QRectF &rect) const
{
    // With the defaults delta is 10 + 4 = 14, so a 100 by 50 source reserves 128 by 78. A negative
    // delta cannot shrink the result below the source, because of united().
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::draw(QPainter *painter)
{
    if (m_blurRadius + m_distance <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;

    // The pixmap is already in device coordinates; with the world transform left on, it would be
    // applied twice.
    const QTransform saved = painter->worldTransform();
    painter->setWorldTransform(QTransform());

    // At distance 4, a 128 pixel wide pixmap is stretched to 136 and drawn from -4, so it reaches
    // 4 pixels past the source on either side.
    const QSize shadowSize(int(pixmap.width() + 2 * m_distance), int(pixmap.height() + 2 * m_distance));
    QImage shadow(shadowSize, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(0);
    {
        // The block ends the painter before the image is used again.
        QPainter shadowPainter(&shadow);
        shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
        shadowPainter.drawPixmap(QPointF(-m_distance, -m_distance),
                                 pixmap.scaled(shadowSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(shadowSize, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, shadow, m_blurRadius, false, true);
    }
    shadow = blurred;

    {
        QPainter tintPainter(&shadow);
        // Keeps the blurred alpha as a mask for the colour: with a colour alpha of 80, an opaque
        // pixel ends at 80 and a half-opaque one near 40.
        tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tintPainter.fillRect(shadow.rect(), m_color);
    }

    painter->drawImage(offset, shadow);
    painter->drawPixmap(QPointF(offset), pixmap, QRectF(pixmap.rect()));
    painter->setWorldTransform(saved);
}

} // namespace CorvexPlugin
