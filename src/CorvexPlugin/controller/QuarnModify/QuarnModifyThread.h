#pragma once

#include "QuarnModifyTaskInfo.h"

#include "controller/QuarnCommon/QuarnTaskThread.h"

#include <QVariant>

namespace CorvexPlugin {

// One network-change run: one QuarnModifyTask per request, executed in order; their signals are relayed.
class QuarnModifyThread : public QuarnTaskThread
{
    Q_OBJECT

public:
    explicit QuarnModifyThread(QObject *parent = nullptr);

    void addModifyTaskInfo(const QuarnModifyTaskInfo &info);

signals:
    void signalModifyTaskFinished();
    void signalModifyResult(QString ip, int port, int type, int chanNo, int ret);
    void signalModifySuccess(const QVariant &data);

protected:
    void notifyFinished() override;
};

} // namespace CorvexPlugin
