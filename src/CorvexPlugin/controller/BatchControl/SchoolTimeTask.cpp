/*
 * Logs in, reads the clock function, packs its time into the SDK's record and writes that as the
 * device time.
 */
#include "controller/BatchControl/SchoolTimeTask.h"

#include "Ovrin.h"

namespace CorvexPlugin {

SchoolTimeTask::SchoolTimeTask()
    : m_clock([] { return QDateTime::currentDateTime(); })
{
}

// The function must not be empty, as execute calls it without a check.
void SchoolTimeTask::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

QByteArray SchoolTimeTask::timeRecord(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const OVRIN_TIMECFG record{uint32_t(date.year()),  uint32_t(date.month()),   uint32_t(date.day()),
                               uint32_t(clock.hour()), uint32_t(clock.minute()), uint32_t(clock.second())};
    // The constructor copies the bytes, so the result outlives the local record.
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

void SchoolTimeTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    // The clock is read after the login, so that time spent logging in does not make the value
    // late.
    const QByteArray record = timeRecord(m_clock());
    const bool ok = OVRIN_SetDVRConfig(login.userId(), OVRIN_SET_TIMECFG, 0, record.constData(),
                                       uint32_t(record.size()));
    reportItem(ItemTimeCorrection, ok ? 0 : OVRIN_GetLastError());
}

} // namespace CorvexPlugin
