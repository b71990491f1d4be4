#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Picture and detection settings of one channel. Each target channel keeps its name, overlay positions,
// motion grid, motion-linked channels, tamper area and privacy masks.
class PicMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    PicMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    void mergeTarget(const OVRIN_PICCFG &target);

    OVRIN_PICCFG m_record;
};

} // namespace Mirrane
