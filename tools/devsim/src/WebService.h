#ifndef DEVSIM_WEB_SERVICE_H
#define DEVSIM_WEB_SERVICE_H

#include "HttpTypes.h"

namespace devsim {

class DeviceState;

// The device's HTTP port: web files without authentication, and the device API under "/ORDAL/" with Digest or
// Basic authentication.
class WebService
{
public:
    static HttpOutcome handle(DeviceState &device, HttpRequest &request);
};

} // namespace devsim

#endif
