#include "ui/Common/PlainToolTip.h"

namespace CorvexPlugin {

namespace {

QVariant styled(const QString &text, const char *whiteSpace)
{
    if (text.isEmpty())
        return QVariant();
    return QString(QStringLiteral("<p style='white-space:%1'>").arg(QLatin1String(whiteSpace)) + text.toHtmlEscaped()
                   + QStringLiteral("</p>"));
}

} // namespace

QVariant PlainToolTip::of(const QString &text)
{
    return styled(text, "pre");
}

QVariant PlainToolTip::wrapping(const QString &text)
{
    return styled(text, "pre-wrap");
}

} // namespace CorvexPlugin
