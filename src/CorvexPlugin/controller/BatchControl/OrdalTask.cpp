#include "controller/BatchControl/OrdalTask.h"

#include <QDebug>

namespace CorvexPlugin {

OrdalTask::OrdalTask() = default;

OrdalTask::~OrdalTask() = default;

void OrdalTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const QByteArray body = m_requestBody.toUtf8();
    // The body may carry passwords or keys: only its length is logged.
    qDebug().noquote() << "device-API request" << m_requestLine << "body bytes:" << body.size();
    const DeviceApiReply reply = request(login.userId(), m_requestLine.toUtf8(), body);
    QString reason;
    const int code = outcome(reply, &reason);
    DocumentRefusal refusal;
    if (code == CodeSentReplyUnread)
        refusal.refuseReply(m_requestLine.trimmed(), reason, code);
    else
        qDebug().noquote() << "device-API request" << (code == 0 ? "true" : "false");
    reportItemOrRefusal(ItemOrdal, code, refusal);
}

} // namespace CorvexPlugin
