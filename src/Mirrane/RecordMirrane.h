#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Recording arming and recording times of one channel.
class RecordMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    RecordMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    OVRIN_RECORDCFG m_record;
};

} // namespace Mirrane
