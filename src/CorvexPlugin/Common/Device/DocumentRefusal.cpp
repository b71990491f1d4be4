#include "Common/Device/DocumentRefusal.h"

namespace CorvexPlugin {

int DocumentRefusal::refuseRead(const QString &resource, const QString &reason, int code)
{
    return refuse(QStringLiteral("GET ") + resource, reason, code, true);
}

int DocumentRefusal::refuseWrite(const QString &resource, const QString &reason, int code)
{
    return refuse(QStringLiteral("PUT ") + resource, reason, code, false);
}

int DocumentRefusal::refuse(const QString &request, const QString &reason, int code, bool asRead)
{
    m_request = request;
    // A refusal is shown by its reason: one without any would read as no refusal at all.
    m_reason = reason.isEmpty() ? QStringLiteral("no reason given") : reason;
    m_asRead = asRead;
    return code;
}

QString DocumentRefusal::logLine(const QString &device, int code) const
{
    return QStringLiteral("%1 %2 refused%3, not %4 (%5): %6")
        .arg(device, m_request, QLatin1String(m_asRead ? " as read" : ""), QLatin1String(m_asRead ? "written" : "sent"))
        .arg(code)
        .arg(m_reason);
}

} // namespace CorvexPlugin
