#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// Decoder serial settings (baud rate, data and stop bits) of one channel.
class DecoderMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    DecoderMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    OVRIN_DECODERCFG m_record;
};

} // namespace Mirrane
