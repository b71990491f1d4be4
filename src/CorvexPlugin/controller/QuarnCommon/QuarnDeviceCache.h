#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <climits>

namespace CorvexPlugin {

// The full discovery record of every row of the discovery table, found by the device's MAC key (quarnMacKey), the
// key the discovery library and the table use too: one record per key, found in constant time however many
// devices a network announces, and no more records than the limit. Every operation holds the cache's own lock for
// its whole run.
class QuarnDeviceCache
{
public:
    explicit QuarnDeviceCache(int limit = INT_MAX);
    ~QuarnDeviceCache();

    // Stores the record under its key, in place of one stored there before; false, with nothing stored, for a new
    // key while the cache holds as many records as its limit.
    bool append(const QUARN_DEVICE_INFO_V40 &record);
    void remove(const QUARN_DEVICE_INFO_V40 &record);
    void remove(const QString &macKey);
    // Overwrites the record stored under the record's key; nothing when none is.
    void replace(const QUARN_DEVICE_INFO_V40 &record);
    void clear();
    bool containsMac(const QString &macKey);
    bool getDevice(const QString &macKey, QUARN_DEVICE_INFO_V40 &record);
    bool getNetParam(const QString &macKey, QuarnNetParam &block);
    bool setNetParam(const QString &macKey, const QuarnNetParam &block);
    bool setActivateState(const QString &macKey, int value);

    int size();
    int limit();
    bool isFull();
    // Records stored beyond a lower limit stay until they go.
    void setLimit(int limit);

private:
    QHash<QString, QUARN_DEVICE_INFO_V40> m_records;
    int m_limit;
    QMutex m_mutex;
};

} // namespace CorvexPlugin
