/*
 * Declares a graphics effect whose distance and blur radius together decide how far the shadow
 * reaches past its source, which is why both have setters that refresh the bounding rectangle.
 */
#pragma once

#include <QColor>
#include <QGraphicsEffect>

namespace CorvexPlugin {

// Blurred, tinted drop shadow behind frameless pop-ups.
class CustomShadowEffect : public QGraphicsEffect
{
public:
    explicit CustomShadowEffect(QObject *parent = nullptr);

    void setDistance(double distance);
    double distance() const { return m_distance; }
    void setBlurRadius(double blurRadius);
    double blurRadius() const { return m_blurRadius; }
    void setColor(const QColor &color);
    QColor color() const { return m_color; }

    QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    // Black at alpha 80 of 255, about 31 percent opaque.
    QColor m_color = QColor(0, 0, 0, 80);
};

} // namespace CorvexPlugin
