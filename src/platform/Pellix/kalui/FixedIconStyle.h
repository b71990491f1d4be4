#pragma once

#include "PellixGlobal.h"

#include <QProxyStyle>

namespace kalui {

// A style that gives menus and small icons one fixed icon size.
class PELLIX_EXPORT FixedIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit FixedIconStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_iconSize;
};

} // namespace kalui
