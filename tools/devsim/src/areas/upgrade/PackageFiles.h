#ifndef DEVSIM_PACKAGE_FILES_H
#define DEVSIM_PACKAGE_FILES_H

#include "FleetEntry.h"

#include <string>

namespace devsim {

// The package server's files: each table row's packageUrl serves a firmware image for that row's code and version,
// so an online upgrade of simulated devices runs end to end.
class PackageFiles
{
public:
    static const size_t PayloadSize = 256 * 1024;

    // The path part of an address ("https://host:port/fw/a.dav" -> "/fw/a.dav"); empty when it has none.
    static std::string pathOf(const std::string &url);
    static std::string image(const FirmwarePackage &package);
};

} // namespace devsim

#endif
