#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// SNMP settings of the device.
class SNMPMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    SNMPMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_SNMPCFG m_record;
};

} // namespace Mirrane
