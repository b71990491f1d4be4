/*
 * Declares a per-device copyer that holds one time record and keeps the base class's result count.
 */
#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// The device clock.
class TimeMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    TimeMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_TIMECFG m_record;
};

} // namespace Mirrane
