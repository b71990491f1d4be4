#pragma once

#include "RolvaneGlobal.h"

#include <QObject>
#include <QVector>

namespace Rolvane {

class UpgradeTask;

// A way of upgrading devices (from a file, from downloaded packages). The page fills a mode with its devices and
// hands it to UpgradeManager::addUpgradeMode; the mode stays the page's.
class ROLVANE_EXPORT UpgradeMode : public QObject
{
    Q_OBJECT

public:
    explicit UpgradeMode(QObject *parent = nullptr);
    ~UpgradeMode() override;

protected:
    friend class UpgradeManager;
    // One new task per device set since the last call (the list is then empty); the manager owns them.
    virtual QVector<UpgradeTask *> takeTasks() = 0;
    // Ends the mode's own work (downloads) at once; nothing of it reports afterwards.
    virtual void stop();
};

} // namespace Rolvane
