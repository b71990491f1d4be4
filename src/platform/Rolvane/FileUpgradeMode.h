#pragma once

#include "UpgradeMode.h"

#include <QString>

#include <functional>

namespace Rolvane {

// Upgrades devices from one file each: firmware, a module (MCU, card reader, fingerprint, lane controller) or an
// application package. A local run leaves filePath empty and names the package through the local lookup.
class ROLVANE_EXPORT FileUpgradeMode : public UpgradeMode
{
    Q_OBJECT

public:
    struct FileUpgradeInfo
    {
        int id = -1;
        QString ip;
        int port = 8000;
        QString userName;
        QString password;
        int deviceClass = 1;
        QString filePath;
        bool reboot = false;
        int restoreType = 0;
        int rowIndex = -1;
        int moduleType = 0;
        int moduleNumber = 0;
    };

    // The package of a device of a local run (its filePath empty); called on an engine thread, so it must be
    // safe there. An empty answer fails the device with step 4 (no matching package).
    using LocalLookup = std::function<QString(const FileUpgradeInfo &)>;

    explicit FileUpgradeMode(QObject *parent = nullptr);
    ~FileUpgradeMode() override;

    void setDeviceInfo(const QVector<FileUpgradeInfo> &devices);
    void setLocalLookup(const LocalLookup &lookup);

protected:
    QVector<UpgradeTask *> takeTasks() override;

private:
    QVector<FileUpgradeInfo> m_devices;
    LocalLookup m_lookup;
};

} // namespace Rolvane
