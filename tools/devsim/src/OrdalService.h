#ifndef DEVSIM_ORDAL_SERVICE_H
#define DEVSIM_ORDAL_SERVICE_H

#include "Registry.h"

namespace devsim {

// Answers one device-API request ("/ORDAL/...") from the registry, or from the device's stored documents.
// Called with the device's mutex held.
class OrdalService
{
public:
    // The device's counter of device-API requests other than GET that reached it, whatever became of them.
    static constexpr const char *kWritesReceived = "deviceApiWrites";

    static ResourceReply dispatch(DeviceState &device, const std::string &method, const std::string &target,
                                  const std::string &body);
    // The SDK error that a failed reply stands for.
    static int sdkErrorOf(const ResourceReply &reply);
};

} // namespace devsim

#endif
