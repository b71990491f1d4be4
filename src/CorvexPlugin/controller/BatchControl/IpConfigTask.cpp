/*
 * Moves a device to a new network address by reading its network record, overlaying the row and
 * writing it back. The row is validated before login, so a bad one costs no connection. After
 * login the device facts are reported first, and configure() then returns one error code that
 * becomes the result row, 0 included. The address change is recorded only once the write has
 * succeeded.
 */
#include "controller/BatchControl/IpConfigTask.h"

#include "Common/Device/DeviceRecord.h"
#include "Common/Device/RecordField.h"
#include "Database/IPModifyRecord.h"
#include "controller/BatchControl/DeviceOfRow.h"

#include "OvrinErrors.h"
#include "OvrinNetworkRecords.h"

#include <QDebug>
#include <QRegularExpression>

#include <cstring>

namespace CorvexPlugin {

namespace {

bool isDottedQuad(const QString &text)
{
    // Three digits at most per part keep toInt() from overflowing; the range check then passes 255
    // and rejects 256.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    for (int part = 1; part <= 4; ++part) {
        if (match.captured(part).toInt() > 255)
            return false;
    }
    return true;
}

} // namespace

void IpConfigTask::setTaskInfo(const IPTaskInfo &info)
{
    m_info = info;
    setDeviceInfo(deviceOfRow(info));
}

bool IpConfigTask::isValidRow(const IPTaskInfo &info)
{
    return isDottedQuad(info.targetIp) && (info.targetGateway.isEmpty() || isDottedQuad(info.targetGateway))
        && info.targetPort >= -1 && info.targetPort <= 65535;
}

void IpConfigTask::applyTaskInfo(OVRIN_NETCFG_V30 &record, const IPTaskInfo &info)
{
    RecordField::put(record.ethernet[0].ipv4Address, sizeof record.ethernet[0].ipv4Address, info.targetIp, true);
    // 0 and -1 both fall through and keep the port. The cast loses nothing for a row that passed
    // isValidRow(), whose upper limit is 65535.
    if (info.targetPort > 0)
        record.ethernet[0].sdkPort = uint16_t(info.targetPort);
    if (!info.targetGateway.isEmpty())
        RecordField::put(record.gatewayAddress, sizeof record.gatewayAddress, info.targetGateway, true);
}

void IpConfigTask::execute()
{
    // A row that would make the device unreachable is refused before anything is sent.
    if (!isValidRow(m_info)) {
        reportItem(ItemWholeDevice, OVRIN_ERROR_PARAMETER);
        return;
    }
    const DeviceLoginGuard login = loginOrReport();
    if (!login) {
        // The device is still announced after a failed login, marked offline.
        m_device.offlineAdd = true;
        m_device.online = false;
        emit signalDeviceAdded_OSD(m_device);
        return;
    }
    reportDeviceFacts(login.userId());
    reportItem(ItemWholeDevice, configure(login.userId()));
}

int IpConfigTask::configure(int userId)
{
    OVRIN_NETCFG_V30 record;
    if (const int error = DeviceRecord::read(userId, OVRIN_GET_NETCFG_V30, 1, record))
        return error;
    // Overlaid on the record just read, so fields the row does not cover are written back with the
    // device's own values.
    applyTaskInfo(record, m_info);
    if (const int error = DeviceRecord::write(userId, OVRIN_SET_NETCFG_V30, 1, record))
        return error;
    // In place before the success row, which the batch page handles by moving the device to its new address.
    IPModifyRecord::instance()->addRecord(m_device.ip, m_info.targetIp);
    qDebug() << "device address changed from" << m_device.ip << "to" << m_info.targetIp;
    return 0;
}

} // namespace CorvexPlugin
