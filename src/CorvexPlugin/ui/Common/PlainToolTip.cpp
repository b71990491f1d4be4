#include "ui/Common/PlainToolTip.h"

namespace CorvexPlugin {

QVariant PlainToolTip::of(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    return QString(QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
}

} // namespace CorvexPlugin
