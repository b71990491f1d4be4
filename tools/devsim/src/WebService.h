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
    // From the header alone: the credentials of a device-API request, and the body limit of its endpoint.
    static HttpAdmission admit(DeviceState &device, const HttpRequest &head);
    // admission: what admit() decided for this request.
    static HttpOutcome handle(DeviceState &device, HttpRequest &request, const HttpAdmission &admission);
};

} // namespace devsim

#endif
