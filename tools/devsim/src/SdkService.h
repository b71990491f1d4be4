#ifndef DEVSIM_SDK_SERVICE_H
#define DEVSIM_SDK_SERVICE_H

#include "HttpTypes.h"

namespace devsim {

class DeviceState;

// The device's SDK port: login with digest authentication, then session-bound calls under "/ovrin/v1/".
class SdkService
{
public:
    // From the header alone: the session of a call, and the body limit of its endpoint.
    static HttpAdmission admit(DeviceState &device, const HttpRequest &head);
    static HttpOutcome handle(DeviceState &device, HttpRequest &request);
};

} // namespace devsim

#endif
