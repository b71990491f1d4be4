/*
 * Transfers account rights between devices without transferring the accounts. The target's record
 * is read first, its identity fields replace the template's in m_record, and the mixed record is
 * written.
 */
#include "UserMirrane.h"

#include <cstring>
#include <memory>

namespace Mirrane {

UserMirrane::UserMirrane()
{
    setCopyParaInfo(14, tr("User"), tr("Includes User right, user name, password param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool UserMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_USERCFG, &m_record, sizeof(m_record));
}

bool UserMirrane::setParameter(int userId)
{
    if (rejectUnreadDevice())
        return false;
    auto target = std::make_unique<OVRIN_USERCFG>();
    int error = 0;
    if (!sdkGet(userId, OVRIN_GET_USERCFG, 1, target.get(), sizeof(*target), &error)) {
        // A write after a failed read would put the template's names and passwords on the target.
        report(1, error);
        return false;
    }
    // Unused entries are merged too: if target entry 5 has an empty name it stays empty, yet takes
    // the rights of template entry 5.
    for (int u = 0; u < 32; ++u) {
        OVRIN_USER_ENTRY &own = m_record.users[u];
        const OVRIN_USER_ENTRY &theirs = target->users[u];
        std::memcpy(own.name, theirs.name, sizeof(own.name));
        std::memcpy(own.password, theirs.password, sizeof(own.password));
        std::memcpy(own.boundIp, theirs.boundIp, sizeof(own.boundIp));
        std::memcpy(own.boundMac, theirs.boundMac, sizeof(own.boundMac));
    }
    return writeDevice(userId, OVRIN_SET_USERCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
