#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// User accounts and rights. Entries are matched by index: each target entry keeps its user name, password
// and bindings and takes the rights of the template's entry of the same index.
class UserMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    UserMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;

private:
    OVRIN_USERCFG m_record;
};

} // namespace Mirrane
