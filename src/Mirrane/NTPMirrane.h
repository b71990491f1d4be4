#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// NTP server settings of the device.
class NTPMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    NTPMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_NTPCFG m_record;
};

} // namespace Mirrane
