#include "QuarnDeviceCache.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include <QMutexLocker>

namespace CorvexPlugin {

namespace {

QString serialOf(const QUARN_DEVICE_INFO_V40 &record)
{
    return quarnText(record.serialNumber);
}

QString macOf(const QUARN_DEVICE_INFO_V40 &record)
{
    return quarnText(record.macAddress);
}

} // namespace

QuarnDeviceCache::QuarnDeviceCache() = default;

QuarnDeviceCache::~QuarnDeviceCache() = default;

int QuarnDeviceCache::indexOf(const QString &serial, const QString &mac) const
{
    for (int i = 0; i < m_records.size(); ++i) {
        if (serialOf(m_records[i]) == serial && macOf(m_records[i]) == mac)
            return i;
    }
    return -1;
}

void QuarnDeviceCache::append(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    m_records.append(record);
}

void QuarnDeviceCache::remove(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serialOf(record), macOf(record));
    if (index >= 0)
        m_records.remove(index);
}

void QuarnDeviceCache::replace(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serialOf(record), macOf(record));
    if (index >= 0)
        m_records[index] = record;
}

void QuarnDeviceCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

bool QuarnDeviceCache::containsMac(QString mac)
{
    QMutexLocker lock(&m_mutex);
    for (const QUARN_DEVICE_INFO_V40 &record : qAsConst(m_records)) {
        if (quarnLatin1(record.macAddress) == mac)
            return true;
    }
    return false;
}

bool QuarnDeviceCache::getDevice(const QString &serial, const QString &mac, QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serial, mac);
    if (index < 0)
        return false;
    record = m_records[index];
    return true;
}

bool QuarnDeviceCache::getNetParam(const QString &serial, const QString &mac, QuarnNetParam &block)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serial, mac);
    if (index < 0)
        return false;
    netParamFromRecord(m_records[index], block);
    return true;
}

bool QuarnDeviceCache::setNetParam(const QString &serial, const QString &mac, const QuarnNetParam &block)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serial, mac);
    if (index < 0)
        return false;
    netParamToRecord(block, m_records[index]);
    return true;
}

bool QuarnDeviceCache::setActivateState(const QString &serial, const QString &mac, int value)
{
    QMutexLocker lock(&m_mutex);
    const int index = indexOf(serial, mac);
    if (index < 0)
        return false;
    m_records[index].notActivated = static_cast<uint8_t>(value & 0xff);
    return true;
}

} // namespace CorvexPlugin
