/*
 * Answers the small icon metric with the given size and passes other metrics to the proxied style.
 */
#include "FixedIconStyle.h"

namespace kalui {

FixedIconStyle::FixedIconStyle(int iconSize)
    : m_iconSize(iconSize)
{
}

int FixedIconStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace kalui
