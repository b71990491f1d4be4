#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Wi-Fi working and encryption mode of the device.
class WifiMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    WifiMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_WIFICFG m_record;
};

} // namespace Mirrane
