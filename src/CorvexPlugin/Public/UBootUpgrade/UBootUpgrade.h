#pragma once

#include "Public/UBootUpgrade/UBootUpgradeInfo.h"

#include <Ovrix.h>

#include "kalui/UiSingleton.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

// Answers devices waiting in their boot loader and feeds each its firmware by TFTP. One per process.
// The servers are bound to the local address: the setting CORVEX_UBOOT_LOCAL_ADDRESS, else the first IPv4 (then
// IPv6) address of an interface that is up and not loopback; never a loopback address unless the setting says so.
class UBootUpgrade : public kalui::UiSingleton<UBootUpgrade>
{
public:
    static const int FirstTftpPort = 20001;

    virtual ~UBootUpgrade();

    bool startServer(UBootRequestCallback callback, void *user);
    // Stops every TFTP server, then the U-Boot server.
    bool stop();
    // Starts the device's TFTP server, then tells the device to fetch from it.
    bool replyUBoot(const UBootUpgradeInfo &info);
    bool getProgress(const QString &mac, const QString &ip, int &progress, int &state);
    bool stopTftpServer(const QString &mac, const QString &ip);
    int lastError() const;

    QString localAddress() const { return m_localAddress; }
    bool serverRunning() const;
    // One network interface as the choice of the local address sees it.
    struct InterfaceAddresses
    {
        bool running = false; // up and running
        bool loopback = false;
        QList<QHostAddress> addresses;
    };
    // The first address of an up, non-loopback, non-link-local interface (IPv4 first); empty when none.
    static QString chooseLocalAddress();
    static QString chooseLocalAddress(const QVector<InterfaceAddresses> &interfaces);
    // The TFTP port after this one: the counter wraps to the first port instead of running past 65535.
    static int nextTftpPort(int port);

private:
    friend class kalui::UiSingleton<UBootUpgrade>;
    UBootUpgrade();

    int takePort();
    int findHandle(const QString &mac, const QString &ip) const;

    mutable QMutex m_mutex;
    int m_serverHandle = -1;
    QString m_localAddress;
    QMap<int, UBootUpgradeInfo> m_tftpServers;
    int m_nextPort = FirstTftpPort;
};

} // namespace CorvexPlugin
