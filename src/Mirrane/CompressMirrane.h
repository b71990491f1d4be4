/*
 * Declares a per-channel copyer with one record; it overrides getCopyerNumber because a write
 * gives one result per target channel.
 */
#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Compression settings of one channel.
class CompressMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    CompressMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    OVRIN_COMPRESSCFG m_record;
};

} // namespace Mirrane
