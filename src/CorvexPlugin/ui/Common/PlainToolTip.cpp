#include "ui/Common/PlainToolTip.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <QToolTip>

#include <algorithm>

namespace CorvexPlugin {

QVariant PlainToolTip::of(const QString &text)
{
    if (text.isEmpty())
        return QVariant();
    return QString(QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>"));
}

QVariant PlainToolTip::wrapping(const QString &text)
{
    // A tool tip in rich text wraps to a near-square box of its own choosing, which breaks even a short reason over
    // three lines: a text whose lines fit stays as it is, a longer one wraps at a fixed width.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return of(text); // no fonts, and no tool tip either
    const QFontMetrics metrics(QToolTip::font());
    const int width = metrics.horizontalAdvance(QLatin1Char('x')) * 80;
    const QStringList lines = text.split(QLatin1Char('\n'));
    const bool fits = std::all_of(lines.begin(), lines.end(),
                                  [&](const QString &line) { return metrics.horizontalAdvance(line) <= width; });
    if (fits)
        return of(text);
    return QString(QStringLiteral("<table width='%1'><tr><td><p style='white-space:pre-wrap'>").arg(width)
                   + text.toHtmlEscaped() + QStringLiteral("</p></td></tr></table>"));
}

} // namespace CorvexPlugin
