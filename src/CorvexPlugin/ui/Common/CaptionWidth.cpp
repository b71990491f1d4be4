/*
 * Measures captions in a font built here and not taken from the labels, so the widths fit only
 * labels that use the same one.
 */
#include "ui/Common/CaptionWidth.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

namespace CorvexPlugin {
namespace CaptionWidth {

int of(const QString &text)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(text);
}

int align(QLabel *first, const QString &firstText, QLabel *second, const QString &secondText)
{
    const int a = of(firstText);
    const int b = of(secondText);
    // With widths 40 and 64 the first label is fixed at 64.
    if (a > b)
        second->setFixedWidth(a);
    else if (b > a)
        first->setFixedWidth(b);
    return qMax(a, b);
}

} // namespace CaptionWidth
} // namespace CorvexPlugin
