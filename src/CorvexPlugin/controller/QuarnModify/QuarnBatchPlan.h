#pragma once

#include "QuarnModifyTaskInfo.h"

#include "QuarnDeviceInfo.h"

#include <QString>
#include <QVector>

namespace CorvexPlugin {

class QuarnDeviceCache;

// What the user gave for a network change of many devices. An empty text or a port of 0 (a field left empty or
// disabled) keeps each device's own value.
struct QuarnBatchValues
{
    QString password;
    QString startIp;
    QString mask;
    QString gateway;
    int port = 0;
    int httpPort = 0;
    bool staticIp = true;
};

// A device that cannot take part, reported like a failed change (stage 3).
struct QuarnBatchFailure
{
    QString ip;
    int port = 0;
    int error = 0;
};

// Plans a network change of many devices: consecutive addresses as 32-bit numbers, every address checked against
// the subnet before any device changes, and each block built from the device's own values where the user gave
// none.
class QuarnBatchPlan
{
public:
    // The address of the index-th device from start; false when start is not an IPv4 address or the sum passes
    // 255.255.255.255.
    static bool nextIp(const QString &start, int index, QString &address);

    // Checks the values for these devices (their masks are used where the user gave none); false with a text for
    // the user.
    static bool check(const QuarnBatchValues &values, const QVector<QUARN_DEVICE_INFO_V40> &devices, QString &error);

    // The user's values over a device's current block.
    static void apply(const QuarnBatchValues &values, int index, QuarnNetParam &block);

    // One request per device found in the cache, in order, and a failure for each device that is not there.
    // False (and nothing planned) when check() refuses.
    static bool plan(const QuarnBatchValues &values, const QVector<QUARN_DEVICE_INFO_V40> &devices,
                     QuarnDeviceCache &cache, QVector<QuarnModifyTaskInfo> &requests,
                     QVector<QuarnBatchFailure> &failures, QString &error);
};

} // namespace CorvexPlugin
