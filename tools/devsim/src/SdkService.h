#ifndef DEVSIM_SDK_SERVICE_H
#define DEVSIM_SDK_SERVICE_H

#include "HttpTypes.h"

namespace devsim {

class DeviceState;

// The device's SDK port: login with digest authentication, then session-bound calls under "/ovrin/v1/".
class SdkService
{
public:
    static HttpOutcome handle(DeviceState &device, HttpRequest &request);
};

} // namespace devsim

#endif
