#pragma once

#include "QuarnActiveTaskInfo.h"

#include "controller/QuarnCommon/QuarnTaskThread.h"

#include <QVariant>

namespace CorvexPlugin {

// One activation run: one QuarnActiveTask per request, executed in order; their signals are relayed.
class QuarnActiveThread : public QuarnTaskThread
{
    Q_OBJECT

public:
    explicit QuarnActiveThread(QObject *parent = nullptr);

    void addActiveTaskInfo(const QuarnActiveTaskInfo &info);

signals:
    void signalActiveTaskFinished();
    void signalActiveResult(QString ip, int port, int type, int chanNo, int ret);
    void signalActiveSuccess(const QVariant &data);

protected:
    void notifyFinished() override;
};

} // namespace CorvexPlugin
