#pragma once

#include "QuarnModifyTaskInfo.h"

#include "Vornith/Task.h"

#include <QVariant>

namespace CorvexPlugin {

class QuarnHandler;

// Writes one device's network parameters over LAN discovery, then brings its cloud service to the state the user
// chose. execute() is synchronous; every signal is emitted on the calling thread before it returns.
class QuarnModifyTask : public Vornith::Task
{
    Q_OBJECT

public:
    QuarnModifyTask();
    ~QuarnModifyTask() override;

    void setModifyTaskInfo(const QuarnModifyTaskInfo &info);
    void execute() override;
    void stop() override;

signals:
    // A failure: type 3 network change, 4 cloud service; chanNo 0; ret the library's error. The address and port
    // are those before the change.
    void signalModifyResult(QString ip, int port, int type, int chanNo, int ret);
    // A success: data holds a QuarnOperateInfo.
    void signalModifySuccess(const QVariant &data);

private:
    void setTessio();

    QuarnModifyTaskInfo m_info;
    QuarnHandler *m_handler = nullptr;
};

} // namespace CorvexPlugin
