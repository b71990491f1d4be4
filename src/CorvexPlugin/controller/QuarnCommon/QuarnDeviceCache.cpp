#include "QuarnDeviceCache.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include <QMutexLocker>

namespace CorvexPlugin {

QuarnDeviceCache::QuarnDeviceCache() = default;

QuarnDeviceCache::~QuarnDeviceCache() = default;

void QuarnDeviceCache::append(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    m_records.insert(quarnMacKey(record), record);
}

void QuarnDeviceCache::remove(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    m_records.remove(quarnMacKey(record));
}

void QuarnDeviceCache::replace(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.find(quarnMacKey(record));
    if (found != m_records.end())
        *found = record;
}

void QuarnDeviceCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_records.clear();
}

bool QuarnDeviceCache::containsMac(const QString &macKey)
{
    QMutexLocker lock(&m_mutex);
    return m_records.contains(macKey);
}

bool QuarnDeviceCache::getDevice(const QString &macKey, QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.constFind(macKey);
    if (found == m_records.constEnd())
        return false;
    record = *found;
    return true;
}

bool QuarnDeviceCache::getNetParam(const QString &macKey, QuarnNetParam &block)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.constFind(macKey);
    if (found == m_records.constEnd())
        return false;
    netParamFromRecord(*found, block);
    return true;
}

bool QuarnDeviceCache::setNetParam(const QString &macKey, const QuarnNetParam &block)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.find(macKey);
    if (found == m_records.end())
        return false;
    netParamToRecord(block, *found);
    return true;
}

bool QuarnDeviceCache::setActivateState(const QString &macKey, int value)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.find(macKey);
    if (found == m_records.end())
        return false;
    found->notActivated = static_cast<uint8_t>(value & 0xff);
    return true;
}

} // namespace CorvexPlugin
