#pragma once

#include <QObject>
#include <QVector>

namespace Mirrane {
class BaseCopyer;
}
namespace Vornith {
class TaskThread;
}

namespace CorvexPlugin {

struct DeviceInfo;

class TemplateParamTask;

// Reads the template device into the template copyers on a thread of its own, one read at a time.
class TemplateParamGetter : public QObject
{
    Q_OBJECT

public:
    TemplateParamGetter();
    // Waits for a read still running.
    ~TemplateParamGetter() override;

    // Starts a read; false when a read is still running or there is no worker thread (no finish signal then).
    bool add(const DeviceInfo &device, const QVector<Mirrane::BaseCopyer *> &copyers);
    bool isReading() const;

signals:
    // One per group read (kind 1), or one kind-3 row when the login failed.
    void signalGetTemplateParaResult(QString ip, int port, int kind, int group, int channel, int error);
    // The read is over; follows its last result.
    void signalGetTemplateParamFinished();

private:
    Vornith::TaskThread *m_thread;
    TemplateParamTask *m_task = nullptr;
};

} // namespace CorvexPlugin
