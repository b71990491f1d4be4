/*
 * Stores discovery records in a hash under their MAC key, guarded by one mutex. Readers get copies
 * or converted values, never a reference into the hash, so nothing they hold depends on the lock
 * afterwards. Network parameters are not stored separately: they are converted out of and into the
 * stored record. Each call is atomic by itself, but a pair such as isFull followed by append is
 * not.
 */
#include "QuarnDeviceCache.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include <QMutexLocker>

namespace CorvexPlugin {

QuarnDeviceCache::QuarnDeviceCache(int limit)
    : m_limit(limit)
{
}

QuarnDeviceCache::~QuarnDeviceCache() = default;

bool QuarnDeviceCache::append(const QUARN_DEVICE_INFO_V40 &record)
{
    const QString key = quarnMacKey(record);
    QMutexLocker lock(&m_mutex);
    // A known key is looked up before the limit is tested, so a full cache still refreshes its
    // devices: with limit 2 and two records stored, a new record for either returns true and a
    // third key returns false.
    const auto found = m_records.find(key);
    if (found != m_records.end()) {
        *found = record;
        return true;
    }
    if (m_records.size() >= m_limit)
        return false;
    m_records.insert(key, record);
    return true;
}

void QuarnDeviceCache::remove(const QUARN_DEVICE_INFO_V40 &record)
{
    // Takes no lock itself, because the mutex is not recursive and the overload called here locks
    // it.
    remove(quarnMacKey(record));
}

void QuarnDeviceCache::remove(const QString &macKey)
{
    QMutexLocker lock(&m_mutex);
    m_records.remove(macKey);
}

void QuarnDeviceCache::replace(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.find(quarnMacKey(record));
    // An unknown key is not inserted, so a late update cannot bring back a device that was
    // removed.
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
    // On a miss the caller's record is left untouched.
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
    // Converted straight into the stored record under the lock, so no reader sees it half changed.
    netParamToRecord(block, *found);
    return true;
}

bool QuarnDeviceCache::setActivateState(const QString &macKey, int value)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_records.find(macKey);
    if (found == m_records.end())
        return false;
    // The value goes into notActivated as given, without inversion, and only its low byte is kept:
    // 1 stays 1, 256 becomes 0 and -1 becomes 255.
    found->notActivated = static_cast<uint8_t>(value & 0xff);
    return true;
}

int QuarnDeviceCache::size()
{
    QMutexLocker lock(&m_mutex);
    return m_records.size();
}

int QuarnDeviceCache::limit()
{
    QMutexLocker lock(&m_mutex);
    return m_limit;
}

bool QuarnDeviceCache::isFull()
{
    QMutexLocker lock(&m_mutex);
    // Compared with >= because a lowered limit can leave more records than it allows: 5 records
    // under a limit of 3 count as full.
    return m_records.size() >= m_limit;
}

void QuarnDeviceCache::setLimit(int limit)
{
    QMutexLocker lock(&m_mutex);
    m_limit = limit;
}

} // namespace CorvexPlugin
