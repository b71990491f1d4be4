#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Camera image settings (video, gain, white balance, day/night switch) of one channel.
class CCDMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    CCDMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    OVRIN_CCDCFG m_record;
};

} // namespace Mirrane
