#include "controller/BatchControl/TrafiicPlateListCfgTask.h"

#include "Common/Device/HttpClient.h"
#include "Common/Device/HttpReplyStatus.h"

#include "BoundedJson.h"

#include <json/json.h>

#include <QFile>
#include <QUrl>

#include <memory>

namespace CorvexPlugin {

namespace {

constexpr int ChannelOfRows = 0;

} // namespace

void TrafiicPlateListCfgTask::execute()
{
    QFile file(m_filePath);
    if (m_filePath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        reportItem(ItemWholeDevice, CodeOpenFileFailed, ChannelOfRows);
        return;
    }
    const QByteArray bytes = file.readAll();
    file.close();

    HttpClient client(UploadTimeoutMs);
    if (!client.isValid()) {
        reportResult(KindLoginFailed, ItemWholeDevice, ChannelOfRows, HttpClient::lastError());
        return;
    }
    client.setCredentials(m_device.userName, m_device.password);
    // A device that gives no token still receives the upload, with an empty one.
    const QString token = getToken(client);
    DocumentRefusal refusal;
    const int code = uploadPlateList(client, 1, bytes, token, refusal);
    reportItemOrRefusal(ItemWholeDevice, code, refusal, ChannelOfRows);
}

QString TrafiicPlateListCfgTask::getToken(HttpClient &client) const
{
    QByteArray reply;
    uint32_t httpStatus = 0;
    const QString url = QStringLiteral("http://%1/ORDAL/Security/token?format=json").arg(m_device.ip);
    if (!client.exchange(url.toUtf8(), HttpClient::Get, reply, httpStatus))
        return QString();
    // The token is taken from the first value and sent once; what follows that value changes nothing.
    BoundedJson::Limits firstValue;
    firstValue.wholeDocument = false;
    Json::Value root;
    if (!BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), root, nullptr, firstValue)
        || !root.isObject())
        return QString();
    const Json::Value &token = root["Token"];
    if (!token.isObject() || !token["value"].isString())
        return QString();
    return QString::fromStdString(token["value"].asString());
}

int TrafiicPlateListCfgTask::uploadPlateList(HttpClient &client, int channel, const QByteArray &bytes,
                                             const QString &token, DocumentRefusal &refusal) const
{
    client.addHeader("Accept", "*/*");
    client.addHeader("Content-Type", "application/vnd.ms-excel");
    client.addHeader("Connection", "keep-alive");
    if (!client.setBody(bytes))
        return HttpClient::lastError();
    const QString resource = QStringLiteral("/ORDAL/Traffic/channels/%1/licensePlateAuditData").arg(channel);
    const QByteArray url = QStringLiteral("http://%1%2?token=").arg(m_device.ip, resource).toUtf8()
        + QUrl::toPercentEncoding(token);
    QByteArray reply;
    uint32_t httpStatus = 0;
    if (!client.exchange(url, HttpClient::Put, reply, httpStatus))
        return HttpClient::lastError();
    // The request is named without its token. A reply the reader turns away leaves the upload unknown: it went out.
    const int outcome = HttpReplyStatus::replyOutcome(httpStatus, reply, CodeUploadFailed,
                                                      QStringLiteral("PUT ") + resource, true, refusal);
    if (!refusal.isEmpty())
        return outcome;
    // Only a reply that confirms the upload counts; a mere "ok" inside an error text does not.
    return outcome == 0 && HttpReplyStatus::confirmsOk(reply) ? 0 : CodeUploadFailed;
}

} // namespace CorvexPlugin
