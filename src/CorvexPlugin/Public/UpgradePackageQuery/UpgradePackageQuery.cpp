/*
 * Looks up the current firmware package over HTTPS and picks its address and version out of the
 * reply. The stored host, the code and the qualifier form the request URL; the answer is then
 * split at commas and colons rather than read by a JSON parser, so the result rests on the shape
 * of the text. A host has to be set before a query, and the out parameters are written only while
 * a reply is being split.
 */
#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"

#include "Common/Device/HttpClient.h"

#include <Ovrix.h>

#include <QStringList>
#include <QUrl>

namespace CorvexPlugin {

// No package server is built in: until the settings name one, nothing is asked.
const char *const UpgradePackageQuery::DefaultHost = "";

UpgradePackageQuery::UpgradePackageQuery()
    : m_host(QString::fromLatin1(DefaultHost))
{
}

void UpgradePackageQuery::setServer(const QString &host)
{
    m_host = host;
}

int UpgradePackageQuery::queryPackageV3(const QString &code, const QString &qualifier, QString &packageUrl,
                                        QString &version)
{
    if (m_host.trimmed().isEmpty())
        return OVRIX_ERROR_CONNECT;
    HttpClient client(TimeoutMs);
    if (!client.isValid())
        return HttpClient::lastError();
    client.addHeader("Content-Type", "application/x-www-form-urlencoded");
    client.setBody("firmwareCode=" + code.toUtf8());
    const int nul = code.indexOf(QChar(0));
    const QString key = nul >= 0 ? code.left(nul) : code;
    // The code and the qualifier come from the device: each stays one path segment.
    const QByteArray url = "https://" + m_host.toUtf8() + "/v3/packages/" + QUrl::toPercentEncoding(key) + '/'
        + QUrl::toPercentEncoding(qualifier);
    QByteArray body;
    uint32_t status = 0;
    if (!client.exchange(url, HttpClient::Get, body, status))
        return HttpClient::lastError();
    const int end = body.indexOf('\0');
    parseReply(QString::fromUtf8(end >= 0 ? body.left(end) : body), packageUrl, version);
    return 0;
}

void UpgradePackageQuery::parseReply(const QString &reply, QString &packageUrl, QString &version)
{
    for (const QString &part : reply.split(QLatin1Char(','))) {
        if (part.contains(QLatin1String("version"))) {
            const QStringList pieces = part.split(QLatin1Char(':'));
            if (pieces.size() == 2)
                version = QString(pieces.at(1)).remove(QLatin1Char('"'));
        } else if (part.contains(QLatin1String("packageUrl"))) {
            const QStringList pieces = part.split(QLatin1Char(':'));
            // The value may hold colons of its own, so the pieces after the first are joined
            // again: "packageUrl":"x:y" splits into three pieces and gives x:y once the quotes are
            // removed.
            if (pieces.size() >= 2)
                packageUrl = pieces.mid(1).join(QLatin1Char(':')).remove(QLatin1Char('"'));
        }
    }
}

} // namespace CorvexPlugin
