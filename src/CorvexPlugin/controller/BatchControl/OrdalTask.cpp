#include "controller/BatchControl/OrdalTask.h"

#include "Common/Device/DeviceXml.h"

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
    DocumentRefusal refusal;
    const int code = DeviceXml::writeOutcome(reply, m_requestLine.trimmed(), refusal);
    if (refusal.isEmpty())
        qDebug().noquote() << "device-API request" << (code == 0 ? "true" : "false");
    reportItemOrRefusal(ItemOrdal, code, refusal);
}

} // namespace CorvexPlugin
