#pragma once

#include "PellixGlobal.h"

#include <QPoint>
#include <QString>

class QWidget;

namespace kalui {

// Tool tips at a screen point.
class PELLIX_EXPORT ToolTip
{
public:
    static void ShowText(const QPoint &globalPos, const QString &text, QWidget *widget = nullptr);
    static void HideText();
};

} // namespace kalui
