#pragma once

#include <QString>

namespace CorvexPlugin {

// Asks the firmware-package server which package is current for a firmware code.
class UpgradePackageQuery
{
public:
    // Used until setServer; callers take the host from the settings.
    static const char *const DefaultHost;
    static constexpr int TimeoutMs = 10000;

    UpgradePackageQuery();

    // A host name, optionally with ":port".
    void setServer(const QString &host);
    QString server() const { return m_host; }

    // Without a host nothing is sent and the result is the client's "cannot connect" error.
    // 0 when an answer came back (whatever its status), with packageUrl and version set from what it names;
    // otherwise the HTTP client's error number and both left unchanged.
    int queryPackageV3(const QString &code, const QString &qualifier, QString &packageUrl, QString &version);
    static void parseReply(const QString &reply, QString &packageUrl, QString &version);

private:
    QString m_host;
};

} // namespace CorvexPlugin
