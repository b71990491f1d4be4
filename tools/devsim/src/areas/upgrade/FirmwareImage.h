#ifndef DEVSIM_FIRMWARE_IMAGE_H
#define DEVSIM_FIRMWARE_IMAGE_H

#include <OvrinFirmware.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace devsim {

// Firmware images as simulated devices take them: header (OvrinFirmware.h) and payload.
class FirmwareImage
{
public:
    // An image for devices with that firmware code; the payload is a fixed pattern of payloadSize bytes.
    static std::string build(const std::string &firmwareCode, uint32_t versionWord, uint32_t moduleType,
                             size_t payloadSize);
    // OVRIN_UPGRADE_RUNNING when the device may take the image, else the state it refuses it with.
    static int check(const std::string &image, const std::string &deviceCode, uint32_t moduleType,
                     OVRIN_FIRMWARE_HEADER &header);
};

} // namespace devsim

#endif
