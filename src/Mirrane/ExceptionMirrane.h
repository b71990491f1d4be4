#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// How the device handles exceptions.
class ExceptionMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    ExceptionMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_EXCEPTIONCFG m_record;
};

} // namespace Mirrane
