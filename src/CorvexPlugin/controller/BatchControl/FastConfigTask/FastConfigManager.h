#pragma once

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include "QuarnDeviceInfo.h"

#include <QObject>
#include <QVector>

namespace CorvexPlugin {

class QuarnTasKThread;

// Owns the first stage of the one-key run (activation and re-addressing on its worker thread), counts its
// failures for the progress strip and relays the worker's reports. One run at a time: while the worker runs,
// a new run is refused and the running one is left alone.
class FastConfigManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kProgressKind = 12;

    FastConfigManager();
    ~FastConfigManager() override;

    bool isRunning() const;
    // Both refuse (false, nothing changed) while a run is going on.
    bool setFastConfigSettings(const FastConfigSettings &settings);
    bool addDevice(const QVector<QUARN_DEVICE_INFO> &devices);
    // False while the worker runs.
    bool start();

    const FastConfigSettings &settings() const { return m_settings; }

signals:
    void signalActiveFailed(QString ip, int port, int stage, int spare, int error);
    void signalModifyFailed(QString ip, int port, int stage, int spare, int error);
    // Kind 12, percent, total, succeeded, failed.
    void signalBatchProgressResult(int kind, int percent, int total, int succeeded, int failed);
    void signalQuarnTaskFinished(QString ip, int port);
    void signalAllTaskFinished();

public slots:
    void onQuarnOperationFailed(QString ip, int port, int stage, int spare, int error);
    void onQuarnOperationSucceed(QString ip, int port);

private:
    QuarnTasKThread *m_thread = nullptr;
    int m_total = 0;
    int m_failed = 0;
    int m_succeeded = 0;
    FastConfigSettings m_settings;
};

} // namespace CorvexPlugin
