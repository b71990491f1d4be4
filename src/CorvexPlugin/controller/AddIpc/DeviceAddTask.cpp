/*
 * Runs one device record through login, identification and, on request, a firmware-code lookup and
 * a package-server query. The setters must be called before execute(), which logs in by address or
 * resolves the address first; both paths meet in loginAndIdentify(). The steps after login fill
 * the shared m_device record, and readDeviceConfig() also leaves the words for the legacy code and
 * the serial qualifier that later steps use. Login and resolve failures end up in m_errorCode,
 * package-query failures in m_packageQueryError, so a device can be added although the query
 * failed.
 */
#include "controller/AddIpc/DeviceAddTask.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceFacts.h"
#include "Common/Device/DeviceLoginGuard.h"
#include "Common/Device/DeviceResult.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"
#include "XmlDocument/XmlDocument.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"
#include "kalui/TextConvert.h"

#include "Ovrin.h"
#include "Ovrix.h"

#include "Configure/ConfigToolSettings.h"

#include <cstring>

namespace CorvexPlugin {

DeviceAddTask::DeviceAddTask()
    : m_packageQuery(std::make_unique<UpgradePackageQuery>())
{
    ConfigToolSettings settings;
    settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    // An empty setting leaves the query object with the server it was constructed with.
    const QString host = settings.getServer();
    if (!host.isEmpty())
        m_packageQuery->setServer(host);
}

// Defined here because the unique_ptr needs the complete UpgradePackageQuery type, which the
// header only forward-declares.
DeviceAddTask::~DeviceAddTask() = default;

QString DeviceAddTask::packageServer() const
{
    return m_packageQuery->server();
}

void DeviceAddTask::setDeviceInfo(const DeviceInfo &device)
{
    m_device = device;
    m_resolveMode = device.resolveMode;
}

void DeviceAddTask::setCheckOnlineUpgrade(bool check)
{
    m_checkOnlineUpgrade = check;
}

void DeviceAddTask::execute()
{
    m_errorCode = 0;
    // An offline record is not contacted: it keeps the data it was given and reports error 0.
    if (m_device.offlineAdd)
        return;
    if (m_resolveMode != 0)
        loginByResolveServer();
    else
        loginByAddress();
}

void DeviceAddTask::loginByAddress()
{
    OVRIN_DEVICEINFO_V30 info;
    memset(&info, 0, sizeof info);
    loginAndIdentify(&info);
}

// Logs in with the record's address and credentials; on success identifies the device and logs out again.
void DeviceAddTask::loginAndIdentify(OVRIN_DEVICEINFO_V30 *info)
{
    // The guard stays in scope until the function returns, so identify() uses the user id while
    // the login is still held.
    const DeviceLoginGuard login(m_device, info);
    if (!login) {
        m_errorCode = login.error();
        return;
    }
    // The resolve path passes null for info, so there the language code keeps its earlier value,
    // as it does for a language other than these two.
    if (info && info->language == OVRIN_LANGUAGE_ENGLISH)
        m_legacy.languageCode = 2;
    else if (info && info->language == OVRIN_LANGUAGE_CHINESE)
        m_legacy.languageCode = 1;
    identify(login.userId());
    // Set once login succeeded, whatever identify() managed to read.
    setResult(1);
}

void DeviceAddTask::loginByResolveServer()
{
    const QByteArray server = kalui::ConvertFromUnicode(m_device.resolveServer);
    const QByteArray name = kalui::ConvertFromUnicode(m_device.deviceName);
    char address[65];
    memset(address, 0, sizeof address);
    uint32_t port = 0;
    if (!OVRIN_GetDVRIPByResolveSvr_EX(server.constData(), 80, name.constData(), uint16_t(name.size()), "", 0, address,
                                       &port)) {
        // When resolving fails, the record carries the device name in place of an address, and no
        // login is tried.
        m_device.ip = m_device.deviceName;
        m_errorCode = OVRIN_GetLastError();
        return;
    }
    // The buffer is zeroed and one byte longer than the length passed here, so the last byte is
    // left out of the text.
    m_device.ip = DeviceFacts::fixedText(address, sizeof address - 1);
    m_device.port = int(port);
    loginAndIdentify(nullptr);
}

void DeviceAddTask::identify(int userId)
{
    readDeviceConfig(userId);
    readIpChannels(userId);
    // Basic identification ends here unless a package check or the code itself was asked for.
    if (!m_checkOnlineUpgrade && !m_findFirmwareCode)
        return;
    if (findFirmwareCode(userId)) {
        if (m_checkOnlineUpgrade)
            queryPackage();
    } else if (m_checkOnlineUpgrade && !m_packageQuery->server().trimmed().isEmpty()) {
        // Without a code the server cannot be asked. This is reported only when a server is
        // configured, matching queryPackage(), which stays silent without one.
        m_packageQueryError = CodeFirmwareCodeUnread;
    }
}

// Uses a temporary task with the package check left off, so execute() stops after finding the
// code. A device that logs in but yields no new code returns whatever code the given record
// already held.
QString DeviceAddTask::readFirmwareCode(const DeviceInfo &device)
{
    DeviceAddTask task;
    task.setDeviceInfo(device);
    task.m_findFirmwareCode = true;
    task.execute();
    return task.errorCode() == 0 ? task.deviceInfo().firmwareCode : QString();
}

void DeviceAddTask::readDeviceConfig(int userId)
{
    OVRIN_DEVICECFG config;
    memset(&config, 0, sizeof config);
    uint32_t returned = 0;
    // On failure the record keeps its previous values, and the legacy parts and qualifier stay as
    // they were.
    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof config, &returned))
        return;
    m_device.deviceName = DeviceFacts::fixedText(config.deviceTypeName, sizeof config.deviceTypeName);
    m_device.serialNo = quarnShown(config.serialNumber);
    m_device.software = DeviceFacts::versionText(config.softwareVersion, config.softwareBuildDate);
    m_legacy.classWord = config.deviceClass;
    m_legacy.versionWord = config.softwareVersion;
    m_legacy.buildWord = config.softwareBuildDate;
    // The package server is asked with the serial the device reports, not the text shown for it.
    m_qualifier = serialQualifier(DeviceFacts::fixedText(config.serialNumber, sizeof config.serialNumber));
    m_device.deviceClass = deviceClassFromType(config.deviceClass, config.deviceType);
    // The channel count is split over two fields: low 44 and high 1 give 44 + 256 = 300.
    const int ipChannels = config.ipChannelCountLow + 256 * config.ipChannelCountHigh;
    // Depends on deviceClass assigned above: type 2 needs class 0 and more than one IP channel,
    // anything else is 1.
    m_device.recorderType = ipChannels > 1 && m_device.deviceClass == 0 ? 2 : 1;
}

void DeviceAddTask::readIpChannels(int userId)
{
    auto block = std::make_unique<OVRIN_IPPARACFG>();
    memset(block.get(), 0, sizeof(OVRIN_IPPARACFG));
    uint32_t returned = 0;
    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(OVRIN_IPPARACFG), &returned))
        return;
    for (const OVRIN_IPDEVINFO &entry : block->devices) {
        // One enabled entry is enough. The flag is only ever set here, so a record that arrives
        // with it set keeps it.
        if (entry.enable) {
            m_device.hasIpChannel = true;
            return;
        }
    }
}

bool DeviceAddTask::findFirmwareCode(int userId)
{
    DeviceApiOptions options;
    options.replyBufferSize = FirmwareCodeBufferSize;
    const DeviceApiReply reply = DeviceApiRequest::send(userId, "GET /ORDAL/System/firmwareCodeV2", {}, options);
    // An answered request is final: a list without a usable code returns false. The legacy code is
    // built only when the request itself fails.
    if (reply.ok()) {
        QString code;
        if (!parseFirmwareCode(reply.document, code))
            return false;
        m_device.firmwareCode = code;
        return true;
    }
    QString code;
    if (!LegacyFirmwareCode(userId, m_device, m_legacy).build(code))
        return false;
    m_device.firmwareCode = code;
    return true;
}

void DeviceAddTask::queryPackage()
{
    QString url;
    QString version;
    // Without a configured server nothing is asked, and there is nothing to report.
    if (m_packageQuery->server().trimmed().isEmpty())
        return;
    const int error = m_packageQuery->queryPackageV3(m_device.firmwareCode, m_qualifier, url, version);
    if (error != 0) {
        // A TLS failure is translated to the program's own code; other client errors pass through
        // unchanged.
        m_packageQueryError = error == OVRIX_ERROR_TLS ? int(CodePackageServerRefused) : error;
        ShareTools::debugMessage(QStringLiteral("DeviceAddTask: package server %1 not asked for %2:%3: %4")
                                     .arg(m_packageQuery->server(), m_device.ip)
                                     .arg(m_device.port)
                                     .arg(error == OVRIX_ERROR_TLS ? QStringLiteral("its certificate was refused")
                                                                   : QStringLiteral("error %1").arg(error)));
        return;
    }
    // A successful query without a version means nothing newer is offered: state 0, with url and
    // version left untouched. State 2 below comes with both.
    if (version.trimmed().isEmpty()) {
        m_device.onlineUpgradeState = 0;
        return;
    }
    m_device.onlineUpgradeState = 2;
    m_device.packageUrl = url;
    m_device.newVersion = version;
}

bool DeviceAddTask::parseFirmwareCode(const QByteArray &reply, QString &code)
{
    // Read tolerantly: a fault elsewhere in a device's reply does not hide its code.
    XmlDocument document;
    document.setDocument(reply.constData(), size_t(reply.size()));
    if (!document.findElement("FirmwareCodeList", true) || !document.enterElement())
        return false;
    // Passing false continues from the previous match, so each turn moves to the next entry.
    while (document.findElement("FirmwareCode", false)) {
        // Entries with a channel child are skipped, as they belong to a channel and not to the
        // device itself. The first entry with a code and no channel wins.
        if (!document.findChildElement("channel", true) && document.findChildElement("code", true)) {
            code = QString::fromStdString(document.childElementText());
            return true;
        }
    }
    return false;
}

// Maps the class word c by ranges that do not overlap; t decides only within some of them. For
// example, c = 420 with t = 602 gives 16, while c = 420 with an unlisted t gives -1, the value for
// unknown classes.
int DeviceAddTask::deviceClassFromType(int c, int t)
{
    if ((c >= 1 && c <= 200) || (c >= 451 && c <= 650) || c == 272 || c == 273)
        return t == 202 ? 2 : 0;
    if (c >= 201 && c <= 250)
        return 2;
    if (c == 253)
        return 1;
    if (c == 257 || (c >= 301 && c <= 350))
        return 101;
    if (c == 258)
        return 103;
    if (c >= 351 && c <= 400)
        return 102;
    if (c >= 401 && c <= 450) {
        if (t == 603 || t == 605)
            return 15;
        if (t == 602)
            return 16;
        if (t == 604)
            return 14;
        return -1;
    }
    if (c == 65534) {
        if (t == 153)
            return 101;
        if (t == 13551)
            return 106;
        return 0;
    }
    return -1;
}

// Drops everything after the last digit, then keeps the nine characters ending there:
// "AB1234567890X" has end = 12 and gives "234567890". If fewer than nine characters remain, the
// whole serial is returned, trailing characters included.
QString DeviceAddTask::serialQualifier(const QString &serial)
{
    const QByteArray text = serial.toLocal8Bit();
    int end = text.size();
    while (end > 0 && !(text.at(end - 1) >= '0' && text.at(end - 1) <= '9'))
        --end;
    if (end < 9)
        return QString::fromLocal8Bit(text);
    return QString::fromLocal8Bit(text.mid(end - 9, 9));
}

} // namespace CorvexPlugin
