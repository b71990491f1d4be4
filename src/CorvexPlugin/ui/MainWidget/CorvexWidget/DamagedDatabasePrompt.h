#pragma once

#include <QCoreApplication>

class QWidget;

namespace CorvexPlugin {

// At start: a device database that cannot be read is named to the user, who decides whether it is kept aside
// under a new name and a new empty one started. Refused, the page goes on with an empty table and the file
// stays as it is.
class DamagedDatabasePrompt
{
    Q_DECLARE_TR_FUNCTIONS(CorvexPlugin::DamagedDatabasePrompt)

public:
    // Nothing when the database opened; true when a fresh database is open after the user agreed.
    static bool offerFreshStart(QWidget *parent);
};

} // namespace CorvexPlugin
