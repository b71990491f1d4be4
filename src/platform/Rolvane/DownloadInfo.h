#pragma once

#include "RolvaneGlobal.h"

#include <QMetaType>
#include <QString>

// One firmware-package download, carried by value in the download mode's signals (queued across threads).
struct ROLVANE_EXPORT DownloadInfo
{
    QString url;
    QString version;
    QString filePath;
    QString code;
    qint32 resume = 0;
};

Q_DECLARE_METATYPE(DownloadInfo)

namespace Rolvane {

// Registers DownloadInfo under the name "DownloadInfo"; harmless to call again.
ROLVANE_EXPORT void registerDownloadInfo();

} // namespace Rolvane
