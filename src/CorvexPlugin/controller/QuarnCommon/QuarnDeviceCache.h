#pragma once

#include "QuarnDeviceInfo.h"
#include "QuarnRecords.h"

#include <QMutex>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

// The full discovery record of every row of the discovery table, found by serial number and MAC text (exact,
// case-sensitive; the first match in storage order). Every operation holds the cache's own lock for its whole run.
class QuarnDeviceCache
{
public:
    QuarnDeviceCache();
    ~QuarnDeviceCache();

    void append(const QUARN_DEVICE_INFO_V40 &record);
    void remove(const QUARN_DEVICE_INFO_V40 &record);
    void replace(const QUARN_DEVICE_INFO_V40 &record);
    void clear();
    bool containsMac(QString mac);
    bool getDevice(const QString &serial, const QString &mac, QUARN_DEVICE_INFO_V40 &record);
    bool getNetParam(const QString &serial, const QString &mac, QuarnNetParam &block);
    bool setNetParam(const QString &serial, const QString &mac, const QuarnNetParam &block);
    bool setActivateState(const QString &serial, const QString &mac, int value);

private:
    // Under the lock of the calling operation.
    int indexOf(const QString &serial, const QString &mac) const;

    QVector<QUARN_DEVICE_INFO_V40> m_records;
    QMutex m_mutex;
};

} // namespace CorvexPlugin
