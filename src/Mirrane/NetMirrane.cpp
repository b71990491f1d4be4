/*
 * Copies network settings to a device while leaving it its own identity on the network.
 * setParameter reads the target's record, moves its addresses into m_record and only then writes
 * m_record.
 */
#include "NetMirrane.h"

#include <cstring>
#include <memory>

namespace Mirrane {

NetMirrane::NetMirrane()
{
    setCopyParaInfo(7, tr("Net"), tr("Includes address, port, DHCP,PPPoE param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool NetMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_NETCFG, &m_record, sizeof(m_record));
}

bool NetMirrane::setParameter(int userId)
{
    if (rejectUnreadDevice())
        return false;
    auto target = std::make_unique<OVRIN_NETCFG>();
    int error = 0;
    // The device's own record is asked for on all channels at once.
    if (!sdkGet(userId, OVRIN_GET_NETCFG, -1, target.get(), sizeof(*target), &error)) {
        // Writing without the target's addresses would give it the template's, so a failed read
        // ends here with the one result a per-device write owes.
        report(1, error);
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        OVRIN_NET_INTERFACE &own = m_record.iface[i];
        const OVRIN_NET_INTERFACE &theirs = target->iface[i];
        // The merge changes m_record itself, which afterwards holds the target's values.
        std::memcpy(own.ip, theirs.ip, sizeof(own.ip));
        std::memcpy(own.mask, theirs.mask, sizeof(own.mask));
        std::memcpy(own.mac, theirs.mac, sizeof(own.mac));
    }
    return writeDevice(userId, OVRIN_SET_NETCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
