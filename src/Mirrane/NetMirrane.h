#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Network settings of the device. The target keeps the addresses, masks and MACs of its interfaces.
class NetMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    NetMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_NETCFG m_record;
};

} // namespace Mirrane
