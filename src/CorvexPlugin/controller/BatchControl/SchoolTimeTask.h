#pragma once

#include "Common/Device/DeviceTask.h"

#include <QDateTime>

#include <functional>

namespace CorvexPlugin {

// Sets the device clock to the computer's local time: one row, item 15.
class SchoolTimeTask : public DeviceTask
{
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    SchoolTimeTask();

    // The local wall-clock time to send; the computer's clock unless set.
    void setClock(Clock clock);
    void execute() override;

    // The 24-byte time record (year, month, day, hour, minute, second) of a local time.
    static QByteArray timeRecord(const QDateTime &time);

private:
    Clock m_clock;
};

} // namespace CorvexPlugin
