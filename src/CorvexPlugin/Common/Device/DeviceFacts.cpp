/*
 * Asks a logged-in device over the SDK what it is and turns the raw records into the text fields
 * of a DeviceInfo. A refresh makes two separate SDK reads, while takeIdentity merges one record
 * into another without contacting a device. The web port can be read over a login the caller
 * already holds or over a short one made here, with the default port as fallback. Nothing is kept
 * between calls, so a user id passed in must belong to a login that stays open for the whole call.
 */
#include "Common/Device/DeviceFacts.h"

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/DeviceLoginGuard.h"
#include "Common/Device/DeviceRecord.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include "Ovrin.h"
#include "OvrinNetworkRecords.h"

#include "kalui/ShareTools.h"

#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// The device record is touched only after the SDK call has succeeded, so a failed read leaves the
// old values whole.
bool readDeviceConfig(int userId, DeviceInfo &device)
{
    OVRIN_DEVICECFG config;
    memset(&config, 0, sizeof config);
    uint32_t returned = 0;
    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof config, &returned))
        return false;
    device.deviceName = DeviceFacts::fixedText(config.deviceTypeName, sizeof config.deviceTypeName);
    device.serialNo = quarnShown(config.serialNumber);
    device.software = DeviceFacts::versionText(config.softwareVersion, config.softwareBuildDate);
    return true;
}

bool readFirmwareCode(int userId, DeviceInfo &device)
{
    OVRIN_FIRMWARE_CODE_COND condition;
    memset(&condition, 0, sizeof condition);
    // Set after the memset, which would otherwise wipe it.
    condition.size = sizeof condition;
    condition.one = 1;
    condition.codeLength = 32;
    auto output = std::make_unique<OVRIN_FIRMWARE_CODE>();
    memset(output.get(), 0, sizeof(OVRIN_FIRMWARE_CODE));
    OVRIN_STD_CONFIG config;
    memset(&config, 0, sizeof config);
    config.condBuffer = &condition;
    config.condBufferSize = sizeof condition;
    config.outBuffer = output.get();
    config.outBufferSize = sizeof(OVRIN_FIRMWARE_CODE);
    if (!OVRIN_GetSTDConfig(userId, OVRIN_GET_FIRMWARE_CODE, &config))
        return false;
    device.firmwareCode = DeviceFacts::fixedText(output->code, sizeof output->code);
    return true;
}

} // namespace

void DeviceFacts::takeIdentity(DeviceInfo &into, const DeviceInfo &from)
{
    // An empty string means "not known" here and never erases a value the target already has.
    const auto take = [](QString &field, const QString &value) {
        if (!value.isEmpty())
            field = value;
    };
    take(into.deviceName, from.deviceName);
    take(into.serialNo, from.serialNo);
    take(into.software, from.software);
    take(into.firmwareCode, from.firmwareCode);
    // Compared with a freshly built DeviceInfo, so the "not identified" values are defined only by
    // the struct's initialisers.
    if (from.deviceClass != DeviceInfo().deviceClass)
        into.deviceClass = from.deviceClass;
    if (from.recorderType != DeviceInfo().recorderType)
        into.recorderType = from.recorderType;
}

bool DeviceFacts::refresh(int userId, DeviceInfo &device)
{
    // Both reads run before their results are combined; joining the calls directly with && would
    // skip the firmware code whenever the configuration read failed.
    const bool configRead = readDeviceConfig(userId, device);
    const bool codeRead = readFirmwareCode(userId, device);
    return configRead && codeRead;
}

int DeviceFacts::webPort(int userId)
{
    OVRIN_WEBPORTCFG record;
    if (DeviceRecord::read(userId, OVRIN_GET_WEBPORTCFG, 0, record) != 0 || record.httpPort == 0)
        return DefaultWebPort;
    return record.httpPort;
}

int DeviceFacts::webPort(const DeviceInfo &device)
{
    const DeviceLoginGuard login(device);
    if (!login) {
        ShareTools::debugMessage(QStringLiteral("DeviceFacts: web port of %1:%2 not read, login error %3")
                                     .arg(device.ip)
                                     .arg(device.port)
                                     .arg(login.error()));
        return DefaultWebPort;
    }
    // The guard lives until this return has finished, so the read runs inside the login and the
    // logout follows it.
    return webPort(login.userId());
}

QString DeviceFacts::versionText(uint32_t version, uint32_t buildDate)
{
    // The date word holds the year in its upper 16 bits, then a byte each for month and day.
    // 0x00160313 gives 22, 03 and 19, so "220319". The width of 2 is a minimum: a larger year is
    // printed in full.
    const QString date = QStringLiteral("%1%2%3")
                             .arg((buildDate >> 16) & 0xFFFF, 2, 10, QLatin1Char('0'))
                             .arg((buildDate >> 8) & 0xFF, 2, 10, QLatin1Char('0'))
                             .arg(buildDate & 0xFF, 2, 10, QLatin1Char('0'));
    // With a top byte, the parts are 8, 8 and 16 bits wide: 0x05040005 gives "V5.4.5".
    if ((version >> 24) & 0xFF)
        return QStringLiteral("V%1.%2.%3 build %4")
            .arg((version >> 24) & 0xFF)
            .arg((version >> 16) & 0xFF)
            .arg(version & 0xFFFF)
            .arg(date);
    // With the top byte 0, the upper half is the major number: 0x00030002 gives "V3.2".
    return QStringLiteral("V%1.%2 build %3").arg((version >> 16) & 0xFFFF).arg(version & 0xFFFF).arg(date);
}

QString DeviceFacts::fixedText(const char *field, size_t size)
{
    // The length is bounded by the field size, so a field filled to its last byte needs no
    // terminating zero.
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

} // namespace CorvexPlugin
