#ifndef DEVSIM_FIRMWARE_UPGRADE_H
#define DEVSIM_FIRMWARE_UPGRADE_H

#include "DeviceState.h"
#include "QueryString.h"

#include <string>

namespace devsim {

// What a device does with a firmware image: checks it, writes it at the pace of its faults' flashKBps, and takes
// the new version when it comes back from the next reboot, which then keeps it away for rebootMs (other reboots
// are instant). Called with the device mutex held.
class FirmwareUpgrade
{
public:
    struct Answer {
        bool drop = false; // close the connection without an answer
        int error = 0;     // SDK error for a malformed request
        int state = 0;     // OvrinUpgradeState
        int progress = 0;
    };

    // True while the device is away after a reboot. A device that comes back takes the firmware it has written.
    static bool away(DeviceState &device, DeviceState::Clock::time_point now);
    static void onReboot(DeviceState &device, DeviceState::Clock::time_point now);
    // POST "/ovrin/v1/upgrade?module=&number=" with the image as body.
    static Answer start(DeviceState &device, const Query &query, const std::string &image,
                        DeviceState::Clock::time_point now);
    // GET "/ovrin/v1/upgrade-state".
    static Answer state(DeviceState &device, DeviceState::Clock::time_point now);
    // A device in its boot loader is away for the SDK; it comes back running the firmware it fetched.
    static void enterBootLoader(DeviceState &device);
    static void leaveBootLoader(DeviceState &device, uint32_t versionWord);
    static int rebootMs(const DeviceState &device);
};

} // namespace devsim

#endif
