#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// FTP settings of the device.
class FTPMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    FTPMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_FTPCFG m_record;
};

} // namespace Mirrane
