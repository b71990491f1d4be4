#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Daylight saving time of the device.
class DSTMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    DSTMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_DSTCFG m_record;
};

} // namespace Mirrane
