#pragma once

#include "controller/BatchControl/OrdalConfigTask.h"

namespace CorvexPlugin {

// The free-form device-API request: sends the request line and body the user typed, unchanged, to one device
// and reports one row for item 12, a failure where the device answers with a ResponseStatus other than OK.
class OrdalTask : public OrdalConfigTask
{
    Q_OBJECT

public:
    OrdalTask();
    ~OrdalTask() override;

    void setRequestBody(const QString &body) { m_requestBody = body; }
    void setRequestLine(const QString &line) { m_requestLine = line; }

    void execute() override;

private:
    QString m_requestBody;
    QString m_requestLine;
};

} // namespace CorvexPlugin
