/*
 * Fetches three records of a logged-in device and turns their raw fields into labelled text. read
 * runs the steps in order: readDevice decides whether there is a result at all, while readNetwork
 * and readClock leave a failure in their own group and the rest goes on. Each step sets its title
 * first, so a failed group still has a heading, and fills its lines only after getRecord has
 * succeeded.
 */
#include "DeviceSettingsReader.h"

#include "Ovrin.h"
#include "ShownText.h"

#include <QDate>
#include <QDateTime>

#include <cstring>
#include <memory>

namespace Sorvik {

namespace {

// A device text field: bounded by its size, whether or not the device terminated it.
QString fieldText(const char *field, size_t size)
{
    // strnlen stops at the first zero byte or at size, so a field filled to its last byte is not
    // read past its end.
    return QString::fromLocal8Bit(field, static_cast<int>(strnlen(field, size))).trimmed();
}

// A serial as the other windows show it: every character outside printable ASCII as an escape, so a look-alike
// reads apart.
QString shownField(const char *field, size_t size)
{
    // shownText returns ASCII only, so Latin-1 converts it without loss. Nothing is trimmed here:
    // a space at either end shows as \x20.
    return QString::fromLatin1(QByteArray::fromStdString(shownText(std::string(field, strnlen(field, size)))));
}

template <typename Record>
bool getRecord(int userId, uint32_t command, int channel, Record &record, int &error)
{
    std::memset(&record, 0, sizeof(Record));
    uint32_t returned = 0;
    if (OVRIN_GetDVRConfig(userId, command, channel, &record, sizeof(Record), &returned))
        return true;
    // Asked right after the failed call, before another one can replace the reason.
    error = OVRIN_GetLastError();
    return false;
}

QString macText(const uint8_t mac[6])
{
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << QStringLiteral("%1").arg(mac[i], 2, 16, QLatin1Char('0'));
    return parts.join(QLatin1Char(':'));
}

} // namespace

// The top byte picks the form: 0x04010203 gives V4.1.515 (0x0203 is 515), while 0x00050002 has a
// zero top byte and gives V5.2. A build date of 0x00170A05 gives 23, 10 and 05, joined as 231005.
QString DeviceSettingsReader::versionText(uint32_t version, uint32_t buildDate)
{
    const QString build = QStringLiteral("%1%2%3")
                              .arg((buildDate >> 16) & 0xFFFF, 2, 10, QLatin1Char('0'))
                              .arg((buildDate >> 8) & 0xFF, 2, 10, QLatin1Char('0'))
                              .arg(buildDate & 0xFF, 2, 10, QLatin1Char('0'));
    const QString number = (version >> 24)
        ? QStringLiteral("V%1.%2.%3").arg(version >> 24).arg((version >> 16) & 0xFF).arg(version & 0xFFFF)
        : QStringLiteral("V%1.%2").arg((version >> 16) & 0xFFFF).arg(version & 0xFFFF);
    return tr("%1 build %2").arg(number, build);
}

bool DeviceSettingsReader::read(int userId, QVector<SettingGroup> &groups, int &error)
{
    groups.clear();
    SettingGroup device;
    if (!readDevice(userId, device)) {
        error = device.error;
        return false;
    }
    groups << device;
    SettingGroup network;
    readNetwork(userId, network);
    groups << network;
    SettingGroup clock;
    readClock(userId, clock);
    groups << clock;
    error = 0;
    return true;
}

bool DeviceSettingsReader::readDevice(int userId, SettingGroup &group)
{
    group.title = tr("Device");
    OVRIN_DEVICECFG config;
    if (!getRecord(userId, OVRIN_GET_DEVICECFG, 0, config, group.error))
        return false;
    // The count comes in two bytes: low 44 and high 1 make 300.
    const int ipChannels = config.ipChannelCountLow + 256 * config.ipChannelCountHigh;
    // The device name has to stay the first line: RemoteConfigWindow takes it for its heading.
    group.lines = {
        {tr("Device name"), fieldText(config.deviceName, sizeof(config.deviceName))},
        {tr("Device type"), fieldText(config.deviceTypeName, sizeof(config.deviceTypeName))},
        {tr("Serial No"), shownField(config.serialNumber, sizeof(config.serialNumber))},
        {tr("Firmware version"), versionText(config.softwareVersion, config.softwareBuildDate)},
        {tr("Hardware version"), QStringLiteral("0x%1").arg(config.hardwareVersion, 8, 16, QLatin1Char('0'))},
        {tr("Channels"), tr("%1 analog, %2 IP").arg(config.analogChannelCount).arg(ipChannels)},
        {tr("Disks"), QString::number(config.diskCount)},
        {tr("Alarm inputs / outputs"), QStringLiteral("%1 / %2").arg(config.alarmInCount).arg(config.alarmOutCount)},
    };
    return true;
}

void DeviceSettingsReader::readNetwork(int userId, SettingGroup &group)
{
    group.title = tr("Network");
    auto config = std::make_unique<OVRIN_NETCFG>();
    if (!getRecord(userId, OVRIN_GET_NETCFG, 0, *config, group.error))
        return;
    for (int i = 0; i < 2; ++i) {
        const OVRIN_NET_INTERFACE &iface = config->iface[i];
        const QString address = fieldText(iface.ip, sizeof(iface.ip));
        // An interface without an address is left out, but the numbers keep to the position: the
        // second one alone is still Interface 2.
        if (address.isEmpty())
            continue;
        const QString prefix = tr("Interface %1: ").arg(i + 1);
        group.lines << SettingLine{prefix + tr("IPv4 address"), address}
                    << SettingLine{prefix + tr("Subnet mask"), fieldText(iface.mask, sizeof(iface.mask))}
                    << SettingLine{prefix + tr("MAC address"), macText(iface.mac)};
    }
}

void DeviceSettingsReader::readClock(int userId, SettingGroup &group)
{
    group.title = tr("Time");
    OVRIN_TIMECFG time;
    if (!getRecord(userId, OVRIN_GET_TIMECFG, 0, time, group.error))
        return;
    // A date that cannot exist, such as one with month 0, makes the QDateTime invalid, and the
    // line then reads "not set".
    const QDateTime when(QDate(int(time.year), int(time.month), int(time.day)),
                         QTime(int(time.hour), int(time.minute), int(time.second)));
    group.lines << SettingLine{tr("Device time"),
                               when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : tr("not set")};
}

} // namespace Sorvik
