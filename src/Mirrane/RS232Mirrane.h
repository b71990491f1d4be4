#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// RS-232 port settings (PPP, serial) of the device.
class RS232Mirrane : public BaseCopyer
{
    Q_OBJECT

public:
    RS232Mirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_RS232CFG m_record;
};

} // namespace Mirrane
