#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// NAT settings: router address and HTTP port.
class NATMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    NATMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_NATCFG m_record;
};

} // namespace Mirrane
