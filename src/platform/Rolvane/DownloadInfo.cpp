/*
 * Lets DownloadInfo travel by value through queued signals between threads.
 */
#include "DownloadInfo.h"

namespace Rolvane {

void registerDownloadInfo()
{
    qRegisterMetaType<DownloadInfo>("DownloadInfo");
}

} // namespace Rolvane
