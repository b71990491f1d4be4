#pragma once

#include "QuarnActiveTaskInfo.h"

#include "Vornith/Task.h"

#include <QVariant>

namespace CorvexPlugin {

class QuarnHandler;

// Activates one device over LAN discovery, then sets its cloud service when the request asks for it.
// execute() is synchronous; every signal is emitted on the calling thread before it returns.
class QuarnActiveTask : public Vornith::Task
{
    Q_OBJECT

public:
    QuarnActiveTask();
    ~QuarnActiveTask() override;

    void setActiveTaskInfo(QuarnActiveTaskInfo info);
    void execute() override;
    void stop() override;

signals:
    // A failure: type 0 activation, 4 cloud service; chanNo 0; ret the library's error.
    void signalActiveResult(QString ip, int port, int type, int chanNo, int ret);
    // A success: data holds a QuarnOperateInfo.
    void signalActiveSuccess(const QVariant &data);

private:
    void setTessio();

    QuarnActiveTaskInfo m_info;
    QuarnHandler *m_handler = nullptr;
};

} // namespace CorvexPlugin
