/*
 * Guards a shared address map with one mutex, so calls from different threads never overlap; a
 * second addRecord for the same old address replaces the first.
 */
#include "IPModifyRecord.h"

namespace CorvexPlugin {

void IPModifyRecord::addRecord(const QString &oldAddress, const QString &newAddress)
{
    QMutexLocker locker(&m_mutex);
    m_records.insert(oldAddress, newAddress);
}

QString IPModifyRecord::getRecord(const QString &oldAddress) const
{
    QMutexLocker locker(&m_mutex);
    return m_records.value(oldAddress);
}

int IPModifyRecord::removeRecord(const QString &oldAddress)
{
    QMutexLocker locker(&m_mutex);
    return m_records.remove(oldAddress);
}

} // namespace CorvexPlugin
