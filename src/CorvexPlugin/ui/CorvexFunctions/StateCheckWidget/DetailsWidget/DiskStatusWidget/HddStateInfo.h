#pragma once

#include <QString>

namespace CorvexPlugin {

// One disk row of the last state check, for the report.
struct HddStateInfo
{
    QString ip;
    int port = 0;
    int hddNo = 0;
    QString capacity;
    QString freeSpace;
    QString status;
};

} // namespace CorvexPlugin
