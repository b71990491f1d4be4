#pragma once

#include "kal/TarvosGlobal.h"

#include <QString>
#include <QVector>

// Address helpers of the application shell.
class TARVOS_EXPORT IPGenerator
{
public:
    // The addresses from start to end inclusive, in ascending order. Start and end must be dotted IPv4
    // texts sharing their first two octets, the end not below the start; otherwise nothing is added and
    // the result is false. Inside a span over several third-octet values the network (x.x.x.0) and
    // broadcast (x.x.x.255) addresses between the two ends are left out.
    static bool getIPv4Address(const QString &start, const QString &end, QVector<QString> &addresses);
};
