#ifndef DEVSIM_TASK_FAULTS_H
#define DEVSIM_TASK_FAULTS_H

// Faults of the device tasks' area that the SDK service and the device API consult: errors injected per call,
// device-API requests answered with a ResponseStatus, and scripted uploads.
//
//   "failCalls":    {"reboot": 29, "ptz:33": 4, "ordal:PUT /ORDAL/System/factoryReset": 10, ...}
//                   call names are the SDK endpoint names (reboot, restore, remote-control, ptz, upload,
//                   upload-state, config-file, config, std-config, device-config), "ptz:<channel>", and
//                   "ordal:<METHOD> <path>" for a device-API request; the call fails with that SDK error.
//   "ordalStatus":  {"PUT /ORDAL/System/Network/Integrate": 7, ...}: the request is answered with HTTP 200 and a
//                   ResponseStatus of that status (1 to 7) instead of being carried out.
//   "ordalReplies": {"PUT /ORDAL/Image/channels/1/WDR": "<text>", ...}: the request is carried out as ever, and a
//                   reply it gets with HTTP 200 gets that text for its body instead.
//   "uploadScript": [[2, 0], [2, 40], [1, 100]]: the (state, progress) an upload reports at its start and at each
//                   later state query; the last step repeats.

#include <string>

namespace devsim {

class DeviceState;

namespace TaskFaults {

// The SDK error injected for the call, 0 when none.
int callError(const DeviceState &device, const std::string &call);
// The ResponseStatus a device-API request is answered with, 0 when none.
int ordalStatus(const DeviceState &device, const std::string &method, const std::string &path);
// The body a carried-out device-API request is answered with instead of its own: false when none.
bool ordalReply(const DeviceState &device, const std::string &method, const std::string &path, std::string &body);
// Starts a scripted upload: its id and first step; false when the device has no script.
bool startUpload(DeviceState &device, std::string &id, int &state, int &progress);
// The next step of a scripted upload; false for an unknown id.
bool nextUploadStep(DeviceState &device, const std::string &id, int &state, int &progress);

} // namespace TaskFaults
} // namespace devsim

#endif
