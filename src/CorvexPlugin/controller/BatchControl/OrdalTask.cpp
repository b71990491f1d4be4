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
    qDebug().noquote() << deviceName() << "device-API request" << m_requestLine << "body bytes:" << body.size();
    const DeviceApiReply reply = request(login.userId(), m_requestLine.toUtf8(), body);
    DocumentRefusal refusal;
    // A GET whose reply is refused changed nothing; any other request went out and may have been carried out.
    const QString line = m_requestLine.trimmed();
    const bool read = line.section(QLatin1Char(' '), 0, 0).compare(QLatin1String("GET"), Qt::CaseInsensitive) == 0;
    const int code = DeviceXml::replyOutcome(reply, line, !read, refusal);
    if (refusal.isEmpty())
        qDebug().noquote() << deviceName() << "device-API request" << (code == 0 ? "true" : "false");
    reportItemOrRefusal(ItemOrdal, code, refusal);
}

} // namespace CorvexPlugin
