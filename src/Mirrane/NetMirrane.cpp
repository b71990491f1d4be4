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
    return readDevice(userId, OvrinCopy::NetRead, &m_record, sizeof(m_record));
}

bool NetMirrane::setParameter(int userId)
{
    if (rejectUnreadDevice())
        return false;
    auto target = std::make_unique<OvrinCopy::NetRecord>();
    int error = 0;
    // The device's own record is asked for on all channels at once.
    if (!sdkGet(userId, OvrinCopy::NetRead, -1, target.get(), sizeof(*target), &error)) {
        report(1, error);
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        OvrinCopy::NetInterface &own = m_record.iface[i];
        const OvrinCopy::NetInterface &theirs = target->iface[i];
        std::memcpy(own.ip, theirs.ip, sizeof(own.ip));
        std::memcpy(own.mask, theirs.mask, sizeof(own.mask));
        std::memcpy(own.mac, theirs.mac, sizeof(own.mac));
    }
    return writeDevice(userId, OvrinCopy::NetWrite, &m_record, sizeof(m_record));
}

} // namespace Mirrane
