#pragma once

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "controller/QuarnCommon/QuarnTaskThread.h"

#include "QuarnDeviceInfo.h"

#include <QVector>

namespace CorvexPlugin {

// The worker of a one-key run's first stage: one FastConfigTask per ticked device, run in list order. Every
// task signal reaches the GUI thread queued before the thread's finished().
class QuarnTasKThread : public QuarnTaskThread
{
    Q_OBJECT

public:
    explicit QuarnTasKThread(QObject *parent = nullptr);

    void setFastConfigSettings(const FastConfigSettings &settings);
    // Replaces the previous run's tasks; false (nothing changed) while the thread runs.
    bool addDevice(const QVector<QUARN_DEVICE_INFO> &devices);

signals:
    void signalActiveFailed(QString ip, int port, int stage, int spare, int error);
    void signalModifyFailed(QString ip, int port, int stage, int spare, int error);
    void signalQuarnTaskFinished(QString ip, int port);

protected:
    // QThread::finished() is the run's end notice.
    void notifyFinished() override { }

private:
    FastConfigSettings m_settings;
};

} // namespace CorvexPlugin
