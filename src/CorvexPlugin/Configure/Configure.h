#pragma once

#include <QString>

namespace CorvexPlugin {

// One key of "setup.xml": the element's name and the text of its "Value" child.
class Configure
{
public:
    Configure(const QString &name, const QString &value);
    virtual ~Configure();

    QString name() const { return m_name; }
    QString value() const { return m_value; }
    void setValue(const QString &value) { m_value = value; }

private:
    QString m_name;
    QString m_value;
};

} // namespace CorvexPlugin
