#pragma once

#include "Common/Device/DeviceTask.h"

#include <QVector>

namespace Mirrane {
class BaseCopyer;
}

namespace CorvexPlugin {

// Reads every given parameter group of the template device into its template copyer, over one login.
class TemplateParamTask : public DeviceTask
{
    Q_OBJECT

public:
    TemplateParamTask();
    ~TemplateParamTask() override;

    // The copyers stay their owner's; nothing else may use them until the read has finished.
    void setCopyers(const QVector<Mirrane::BaseCopyer *> &copyers);
    void execute() override;

signals:
    // Address as entered, SDK port, kind (1 a group read, 3 the login failed), group, channel, code.
    void signalGetTemplateParaResult(QString ip, int port, int kind, int group, int channel, int error);

public slots:
    void slotChannelConfigResult(int type, int channel, int error);

private:
    QVector<Mirrane::BaseCopyer *> m_copyers;
};

} // namespace CorvexPlugin
