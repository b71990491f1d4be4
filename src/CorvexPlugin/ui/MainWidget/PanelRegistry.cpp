/*
 * Stores panels under integer keys as guarded pointers: a repeated key is logged and overwritten,
 * and destroying an unknown key does nothing.
 */
#include "ui/MainWidget/PanelRegistry.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

void PanelRegistry::insert(int key, QWidget *panel)
{
    if (m_panels.value(key))
        ShareTools::debugMessage(QStringLiteral("PanelRegistry: a second panel for key %1").arg(key));
    m_panels.insert(key, panel);
}

void PanelRegistry::destroy(int key)
{
    delete m_panels.take(key).data();
}

} // namespace CorvexPlugin
