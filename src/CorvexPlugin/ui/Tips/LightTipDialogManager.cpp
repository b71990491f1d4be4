#include "ui/Tips/LightTipDialogManager.h"

#include "ui/Tips/TipDialogWithButtom.h"

namespace CorvexPlugin {

LightTipDialogManager::~LightTipDialogManager()
{
    for (auto &entry : m_tips)
        delete entry.second.data();
    m_tips.clear();
}

void LightTipDialogManager::showTip(const QString &iconPath, const QString &text, QWidget *parent)
{
    const int id = m_nextId++;
    auto *tip = new TipDialogWithButtom(id, parent);
    m_tips[id] = tip;
    tip->showLightTip(iconPath, text, parent);
}

void LightTipDialogManager::removeTip(int id)
{
    const auto it = m_tips.find(id);
    if (it == m_tips.end())
        return;
    // Called from the tip's own slots: let the current event finish before the tip goes.
    if (it->second)
        it->second->deleteLater();
    m_tips.erase(it);
}

bool LightTipDialogManager::hasTip(int id) const
{
    return m_tips.find(id) != m_tips.end();
}

} // namespace CorvexPlugin
