/*
 * Lets running work read, but not set, the flag that its job raises on cancel.
 */
#include "ui/Common/BackgroundJob.h"

namespace CorvexPlugin {

JobCancel::JobCancel(std::shared_ptr<const std::atomic_bool> flag)
    : m_flag(std::move(flag))
{
}

bool JobCancel::requested() const
{
    return m_flag->load();
}

} // namespace CorvexPlugin
