/*
 * Turns one set of batch values and a list of devices into a modify request per device. plan()
 * first has check() validate everything, then takes each device's current parameters from the
 * cache and lets apply() change them. Addresses are counted from the start address by the device's
 * position in the list, and check() and apply() must use the same position or the checked
 * addresses would differ from those written. A device absent from the cache becomes a failure
 * entry without stopping the rest.
 */
#include "QuarnBatchPlan.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnCommon/QuarnDeviceCache.h"

#include "QuarnErrors.h"

#include "kalui/IpTools.h"

#include <QCoreApplication>
#include <QHostAddress>

#include <cstring>

namespace CorvexPlugin {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CorvexPlugin::QuarnBatchPlan", text);
}

bool toNumber(const QString &text, quint32 &number)
{
    // ParseIp4 decides first because QHostAddress also accepts IPv6 texts.
    if (!kalui::ParseIp4(text.trimmed()))
        return false;
    QHostAddress address(text.trimmed());
    bool ok = false;
    number = address.toIPv4Address(&ok);
    return ok;
}

template <size_t N>
void putLatin1(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    std::memset(field, 0, N);
    // At most N - 1 bytes are copied into the zeroed field, so it always ends with a zero byte.
    std::memcpy(field, bytes.constData(), std::min<size_t>(N - 1, static_cast<size_t>(bytes.size())));
}

// The device's subnet for the checks: the user's mask, else the device's own.
bool maskOf(const QuarnBatchValues &values, const QUARN_DEVICE_INFO_V40 &device, quint32 &mask)
{
    const QString text = values.mask.trimmed().isEmpty() ? quarnLatin1(device.ipv4SubnetMask) : values.mask;
    return kalui::IsNetMask(text.trimmed()) && toNumber(text, mask);
}

} // namespace

bool QuarnBatchPlan::nextIp(const QString &start, int index, QString &address)
{
    quint32 first = 0;
    if (index < 0 || !toNumber(start, first) || quint64(first) + quint64(index) > 0xffffffffULL)
        return false;
    address = QHostAddress(first + quint32(index)).toString();
    return true;
}

bool QuarnBatchPlan::check(const QuarnBatchValues &values, const QVector<QUARN_DEVICE_INFO_V40> &devices,
                           QString &error)
{
    const QString mask = values.mask.trimmed();
    const QString gateway = values.gateway.trimmed();
    if (!mask.isEmpty() && !kalui::IsNetMask(mask)) {
        error = tr("The subnet mask is not valid.");
        return false;
    }
    // The gateway is checked only for static addressing, since apply() does not write it with
    // DHCP.
    if (values.staticIp && !gateway.isEmpty() && !kalui::ParseIp4(gateway)) {
        error = tr("The gateway is not a valid IPv4 address.");
        return false;
    }
    if (values.port < 0 || values.port > 65535 || values.httpPort < 0 || values.httpPort > 65535) {
        error = tr("The port is out of range.");
        return false;
    }
    const QString start = values.startIp.trimmed();
    // With DHCP, or without a start address, no addresses are handed out and the subnet checks do
    // not apply.
    if (!values.staticIp || start.isEmpty())
        return true;
    quint32 first = 0;
    if (!toNumber(start, first)) {
        error = tr("The start address is not a valid IPv4 address.");
        return false;
    }
    for (int i = 0; i < devices.size(); ++i) {
        if (quarnText(devices[i].macAddress).isEmpty())
            continue; // no record: it fails on its own and gets no address
        quint32 subnet = 0;
        if (!maskOf(values, devices[i], subnet)) {
            error = tr("A device has no valid subnet mask; please give one.");
            return false;
        }
        const quint64 address = quint64(first) + quint64(i);
        const quint32 network = first & subnet;
        const quint32 broadcast = network | ~subnet;
        // Host routes (/31, /32) have no network or broadcast address of their own.
        const bool hostRoute = subnet >= 0xfffffffeU;
        // Comparing the 64-bit address with the broadcast first also catches a sum past 32 bits,
        // which the cast in the second test would cut.
        if (address > broadcast || (quint32(address) & subnet) != network) {
            error = tr("%1 devices from %2 do not fit into the subnet.").arg(devices.size()).arg(start);
            return false;
        }
        // With /31 both addresses are usable, so a start at .10 takes two devices, .10 and .11.
        if (!hostRoute && (quint32(address) == network || quint32(address) == broadcast)) {
            error = tr("The addresses from %1 would give a device the network or broadcast address.").arg(start);
            return false;
        }
    }
    return true;
}

void QuarnBatchPlan::apply(const QuarnBatchValues &values, int index, QuarnNetParam &block)
{
    if (values.staticIp) {
        QString address;
        // An empty start address makes nextIp() fail, and the block then keeps the address it came
        // with.
        if (nextIp(values.startIp, index, address))
            putLatin1(block.ipv4Address, address);
        // An empty mask or gateway means no change, so the device's own value stays in the block.
        if (!values.mask.trimmed().isEmpty())
            putLatin1(block.ipv4SubnetMask, values.mask);
        if (!values.gateway.trimmed().isEmpty())
            putLatin1(block.ipv4Gateway, values.gateway);
        block.dhcpEnabled = 0;
    } else {
        block.dhcpEnabled = 1;
    }
    // Port 0 stands for no change; check() has already limited the value to 65535, so the cast
    // loses nothing.
    if (values.port != 0)
        block.port = static_cast<uint16_t>(values.port);
    if (values.httpPort != 0)
        block.httpPort = static_cast<uint16_t>(values.httpPort);
}

bool QuarnBatchPlan::plan(const QuarnBatchValues &values, const QVector<QUARN_DEVICE_INFO_V40> &devices,
                          QuarnDeviceCache &cache, QVector<QuarnModifyTaskInfo> &requests,
                          QVector<QuarnBatchFailure> &failures, QString &error)
{
    requests.clear();
    failures.clear();
    // A failed check leaves both lists empty, so no device is changed when the batch as a whole
    // does not work out.
    if (!check(values, devices, error))
        return false;
    for (int i = 0; i < devices.size(); ++i) {
        const QUARN_DEVICE_INFO_V40 &device = devices[i];
        QuarnModifyTaskInfo request;
        request.ip = quarnText(device.ipv4Address);
        request.port = device.port;
        request.mac = quarnMacKey(device);
        request.password = values.password;
        // The cached block is the starting point, so settings the user left alone are sent back
        // with their current values.
        if (!cache.getNetParam(quarnMacKey(device), request.netParam)) {
            failures.append(QuarnBatchFailure{request.ip, request.port, QUARN_ERROR_NO_DEVICE});
            continue;
        }
        // The list position i is passed, not the number of requests so far, so a failed device
        // leaves a gap and later ones keep their checked addresses.
        apply(values, i, request.netParam);
        requests.append(request);
    }
    return true;
}

} // namespace CorvexPlugin
