/*
 * Stores the name and value text of one setting exactly as given.
 */
#include "Configure.h"

namespace CorvexPlugin {

Configure::Configure(const QString &name, const QString &value)
    : m_name(name)
    , m_value(value)
{
}

Configure::~Configure() = default;

} // namespace CorvexPlugin
