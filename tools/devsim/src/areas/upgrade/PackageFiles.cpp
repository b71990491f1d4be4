/*
 * Cuts the path out of an address and builds a package's firmware image in memory; neither step
 * keeps state.
 */
#include "PackageFiles.h"

#include "FirmwareImage.h"

namespace devsim {

std::string PackageFiles::pathOf(const std::string &url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return std::string();
    const size_t path = url.find('/', scheme + 3);
    if (path == std::string::npos)
        return std::string();
    // Without a query or fragment the count stays huge and substr stops at the end of the text.
    return url.substr(path, url.find_first_of("?#", path) - path);
}

std::string PackageFiles::image(const FirmwarePackage &package)
{
    uint32_t version = 0;
    parseVersionText(package.version, version);
    return FirmwareImage::build(package.firmwareCode, version, OVRIN_MODULE_FIRMWARE, PayloadSize);
}

} // namespace devsim
