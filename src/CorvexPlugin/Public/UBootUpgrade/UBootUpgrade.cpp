/*
 * Runs one U-Boot server and one TFTP server per answered device, with the handles guarded by a
 * single mutex. startServer must succeed before replyUBoot can do anything; replyUBoot then opens
 * a TFTP server, tells the device its port and files the order under the new handle. getProgress
 * and stopTftpServer find that handle again by MAC and IP, and stop() ends whatever is left.
 */
#include "Public/UBootUpgrade/UBootUpgrade.h"

#include <QDebug>
#include <QFile>
#include <QNetworkInterface>

#include <cstdio>
#include <cstring>

namespace CorvexPlugin {

namespace {

// Ports tried when the one taken is in use by something else.
const int cPortAttempts = 16;

// The error of a failed reply, kept past the clean-up calls that follow it on this thread.
thread_local int t_replyError = 0;

// Zero-fills the field and copies at most size - 1 bytes, so the text is always terminated and
// longer text is cut. The size must be at least 1.
void copyText(char *field, size_t size, const QByteArray &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), std::min<size_t>(static_cast<size_t>(text.size()), size - 1));
}

// "%2x" writes a whole unsigned int, so the values pass through a wider array before they are
// narrowed to bytes. Parts that do not parse stay zero: "0a:1b" gives 0a 1b 00 00 00 00.
void parseMac(const QString &mac, uint8_t (&bytes)[6])
{
    unsigned values[6] = {0, 0, 0, 0, 0, 0};
    std::sscanf(mac.toLatin1().constData(), "%2x:%2x:%2x:%2x:%2x:%2x", &values[0], &values[1], &values[2], &values[3],
                &values[4], &values[5]);
    for (int i = 0; i < 6; ++i)
        bytes[i] = static_cast<uint8_t>(values[i]);
}

} // namespace

UBootUpgrade::UBootUpgrade()
{
    const QByteArray configured = qgetenv("CORVEX_UBOOT_LOCAL_ADDRESS");
    // A variable that is set but empty counts as not set.
    m_localAddress = configured.isEmpty() ? chooseLocalAddress() : QString::fromLatin1(configured);
    if (!OVRIX_Init())
        qWarning() << "OVRIX_Init failed, error code: " << OVRIX_GetLastError();
}

UBootUpgrade::~UBootUpgrade()
{
    // Stop first: a device request must never reach a callback whose owner is gone.
    stop();
    OVRIX_Fini();
}

QString UBootUpgrade::chooseLocalAddress()
{
    QVector<InterfaceAddresses> interfaces;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        InterfaceAddresses entry;
        entry.running = (flags & QNetworkInterface::IsUp) && (flags & QNetworkInterface::IsRunning);
        entry.loopback = flags & QNetworkInterface::IsLoopBack;
        for (const QNetworkAddressEntry &address : interface.addressEntries())
            entry.addresses.append(address.ip());
        interfaces.append(entry);
    }
    return chooseLocalAddress(interfaces);
}

// Returns at the first usable IPv4 address, but only remembers the first IPv6 one until all
// interfaces have been searched. An IPv4 address on the last interface therefore wins over an IPv6
// address on the first.
QString UBootUpgrade::chooseLocalAddress(const QVector<InterfaceAddresses> &interfaces)
{
    QString ipv6;
    for (const InterfaceAddresses &interface : interfaces) {
        if (!interface.running || interface.loopback)
            continue;
        for (const QHostAddress &address : interface.addresses) {
            if (address.isLoopback() || address.isLinkLocal())
                continue;
            if (address.protocol() == QAbstractSocket::IPv4Protocol)
                return address.toString();
            if (ipv6.isEmpty() && address.protocol() == QAbstractSocket::IPv6Protocol)
                ipv6 = address.toString();
        }
    }
    return ipv6;
}

bool UBootUpgrade::serverRunning() const
{
    QMutexLocker locker(&m_mutex);
    return m_serverHandle >= 0;
}

bool UBootUpgrade::startServer(UBootRequestCallback callback, void *user)
{
    QMutexLocker locker(&m_mutex);
    // A second start succeeds without doing anything: its callback and user pointer are ignored
    // and the first ones stay in force.
    if (m_serverHandle >= 0)
        return true;
    UBootServerParam param;
    std::memset(&param, 0, sizeof(param));
    param.callback = callback;
    copyText(param.localAddress, sizeof(param.localAddress), m_localAddress.toLatin1());
    param.user = user;
    m_serverHandle = OVRIX_StartUBootServer(&param);
    if (m_serverHandle < 0) {
        m_serverHandle = -1;
        qWarning() << "OVRIX_StartUBootServer error: " << OVRIX_GetLastError();
        return false;
    }
    // A log file that cannot be set up is only reported; the server is already running.
    if (!OVRIX_SetLogToFile(3, "", 1))
        qWarning() << "OVRIX_SetLogToFile error: " << OVRIX_GetLastError();
    return true;
}

bool UBootUpgrade::stop()
{
    QMutexLocker locker(&m_mutex);
    // replyUBoot refuses to work without a U-Boot server, so no TFTP server can be left over here.
    if (m_serverHandle < 0)
        return true;
    for (auto it = m_tftpServers.constBegin(); it != m_tftpServers.constEnd(); ++it) {
        if (it.key() >= 0)
            OVRIX_StopTFTPServer(it.key());
    }
    // Cleared before the U-Boot server is stopped, so a repeated call does not stop the same
    // handles twice.
    m_tftpServers.clear();
    // On failure the handle is kept, so serverRunning() stays true and a later stop() tries again.
    if (!OVRIX_StopUBootServer(m_serverHandle)) {
        qWarning() << "stop error: " << OVRIX_GetLastError();
        return false;
    }
    m_serverHandle = -1;
    return true;
}

// 20001 leads to 20002 and 65535 back to 20001; a value below the first port also restarts there.
int UBootUpgrade::nextTftpPort(int port)
{
    return port >= 65535 || port < FirstTftpPort ? FirstTftpPort : port + 1;
}

// The caller must hold m_mutex. The counter moves on even if the port then proves to be in use, so
// the next attempt gets a different one.
int UBootUpgrade::takePort()
{
    const int port = m_nextPort;
    m_nextPort = nextTftpPort(m_nextPort);
    return port;
}

bool UBootUpgrade::replyUBoot(const UBootUpgradeInfo &info)
{
    QMutexLocker locker(&m_mutex);
    // Keeps lastError() from returning the error of an earlier reply on this thread.
    t_replyError = 0;
    if (m_serverHandle < 0)
        return false;
    const QByteArray local = m_localAddress.toLatin1();
    const QByteArray file = QFile::encodeName(info.filePath);
    int port = 0;
    int tftpHandle = -1;
    // The TFTP server listens before the device is told to fetch from it.
    for (int attempt = 0; attempt < cPortAttempts && tftpHandle < 0; ++attempt) {
        port = takePort();
        tftpHandle = OVRIX_StartTFTPServer(local.constData(), static_cast<uint16_t>(port), file.constData());
        // Only a port already in use is worth another attempt; any other error would not go away
        // with a new port.
        if (tftpHandle < 0 && OVRIX_GetLastError() != OVRIX_ERROR_BIND)
            break;
    }
    if (tftpHandle < 0) {
        qWarning() << "OVRIX_StartTFTPServer error: " << OVRIX_GetLastError();
        return false;
    }
    UBootReply reply;
    std::memset(&reply, 0, sizeof(reply));
    parseMac(info.mac, reply.mac);
    copyText(reply.ip, sizeof(reply.ip), info.ip.toLatin1());
    copyText(reply.serverAddress, sizeof(reply.serverAddress), local);
    reply.tftpPort = static_cast<uint16_t>(port);
    // The default of -1 goes out as 255.
    reply.multicast = static_cast<uint8_t>(info.multicast & 0xFF);
    if (!OVRIX_ReplyUBoot(m_serverHandle, &reply)) {
        // Saved before the TFTP server is stopped, since that call could replace the error.
        const int error = OVRIX_GetLastError();
        qWarning() << "OVRIX_ReplyUBoot error: " << error;
        OVRIX_StopTFTPServer(tftpHandle);
        t_replyError = error;
        return false;
    }
    // Filed only after the reply went out, so a failed reply leaves no entry behind.
    m_tftpServers.insert(tftpHandle, info);
    return true;
}

// The caller must hold m_mutex. Both texts must match exactly, including the case of the MAC
// digits; if several entries match, the lowest handle is returned.
int UBootUpgrade::findHandle(const QString &mac, const QString &ip) const
{
    for (auto it = m_tftpServers.constBegin(); it != m_tftpServers.constEnd(); ++it) {
        if (it.value().mac == mac && it.value().ip == ip)
            return it.key();
    }
    return -1;
}

bool UBootUpgrade::getProgress(const QString &mac, const QString &ip, int &progress, int &state)
{
    QMutexLocker locker(&m_mutex);
    const int handle = findHandle(mac, ip);
    // Without a matching server, progress and state are left as the caller set them.
    if (handle == -1)
        return false;
    if (!OVRIX_GetSendFileProgress(handle, &progress, &state)) {
        qWarning() << "OVRIX_GetSendFileProgress error: " << OVRIX_GetLastError();
        return false;
    }
    qDebug() << "lProgress:" << progress << " lState: " << state;
    return true;
}

bool UBootUpgrade::stopTftpServer(const QString &mac, const QString &ip)
{
    QMutexLocker locker(&m_mutex);
    const int handle = findHandle(mac, ip);
    if (handle == -1 || !OVRIX_StopTFTPServer(handle))
        return false;
    // The entry goes only after its server has stopped; after a failed attempt it stays for stop()
    // to try again.
    m_tftpServers.remove(handle);
    return true;
}

// Reading clears the saved reply error although the method is const, so a second call on the same
// thread returns the library's own last error. Call it on the thread where the step failed.
int UBootUpgrade::lastError() const
{
    const int replyError = t_replyError;
    t_replyError = 0;
    return replyError ? replyError : OVRIX_GetLastError();
}

} // namespace CorvexPlugin
