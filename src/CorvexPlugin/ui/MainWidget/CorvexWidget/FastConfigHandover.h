#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/ResultRow.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

class CorvexWidget;
class DeviceTableStore;
class ParaConfigManager;

// The page's part of the one-key run: the settings and the flag the wizard sets before its devices are imported,
// and the after-add steps engine. When the import ends, the devices it added go on to the after-add steps (or to
// the page's one-key upgrade); each device's end marks its row, removes the device when the run says so, and is
// reported on. Lives on the GUI thread as a child of the page; deleting it waits for the engine's tasks.
class FastConfigHandover : public QObject
{
    Q_OBJECT

public:
    FastConfigHandover(CorvexWidget *page, DeviceTableStore *store);
    ~FastConfigHandover() override;

    // Keeps the run's settings for the next import and raises the flag.
    void setSettings(const FastConfigSettings &settings);
    void setFlag(bool on) { m_flag = on; }
    bool flag() const { return m_flag; }
    // The page's import has ended; added holds the devices it added (empty when none was).
    void handOver(const QVector<DeviceInfo> &added);

signals:
    // A result row of the run, with its reason when it has one.
    void signalShowError(const CorvexPlugin::ResultRow &row);
    void signalRowState(int row, int state);
    // One device of the run has finished its after-add steps.
    void signalDeviceFinished(QString ip, int port, bool ok);

private slots:
    void onFastConfigFinished(QString ip, int port, bool ok);
    void onInitFastConfigFlag();

private:
    void startUpgradeStep(const QVector<DeviceInfo> &devices);

    CorvexWidget *m_page;
    DeviceTableStore *m_store;
    ParaConfigManager *m_manager;
    FastConfigSettings m_settings;
    bool m_flag = false;
};

} // namespace CorvexPlugin
