#include "Common/Device/DocumentRefusal.h"

#include "Common/Device/DeviceResult.h"

#include "ShownText.h"

namespace CorvexPlugin {

int DocumentRefusal::refuseRead(const QString &resource, const QString &reason, int code)
{
    return set(QStringLiteral("GET ") + resource, reason, code, Stage::Read);
}

int DocumentRefusal::refuseWrite(const QString &resource, const QString &reason, int code)
{
    return set(QStringLiteral("PUT ") + resource, reason, code, Stage::Write);
}

int DocumentRefusal::refuse(const QString &request, const QString &reason, int code, bool asRead)
{
    return set(request, reason, code, asRead ? Stage::Read : Stage::Write);
}

int DocumentRefusal::refuseUnreadReply(const QString &request, const QString &reason, bool sentWrite)
{
    return sentWrite ? set(request, reason, CodeSentReplyUnread, Stage::Reply)
                     : set(request, reason, CodeBadReply, Stage::Read);
}

QString DocumentRefusal::shown(const QString &reason)
{
    return QString::fromStdString(shownText(reason.toStdString()));
}

int DocumentRefusal::set(const QString &request, const QString &reason, int code, Stage stage)
{
    m_request = request;
    // A refusal is shown by its reason: one without any would read as no refusal at all. The reason may quote the
    // device's own text: shown as serials are, our own wording stays as it is.
    m_reason = reason.isEmpty() ? QStringLiteral("no reason given") : shown(reason);
    m_stage = stage;
    return code;
}

QString DocumentRefusal::logLine(const QString &device, int code) const
{
    // One substitution: a request or reason holding "%1" is taken as it is.
    const QString number = QString::number(code);
    switch (m_stage) {
    case Stage::Read:
        return QStringLiteral("%1 %2 refused as read, not written (%3): %4").arg(device, m_request, number, m_reason);
    case Stage::Write:
        return QStringLiteral("%1 %2 refused, not sent (%3): %4").arg(device, m_request, number, m_reason);
    case Stage::Reply:
        break;
    }
    return QStringLiteral("%1 %2 sent, its reply refused (%3): %4").arg(device, m_request, number, m_reason);
}

} // namespace CorvexPlugin
