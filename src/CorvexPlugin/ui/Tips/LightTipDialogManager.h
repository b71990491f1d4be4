#pragma once

#include "kalui/UiSingleton.h"

#include <QPointer>
#include <QString>

#include <map>

class QWidget;

namespace CorvexPlugin {

class TipDialogWithButtom;

// Owns the self-closing light tips of the plug-in; one per process.
class LightTipDialogManager : public kalui::UiSingleton<LightTipDialogManager>
{
    friend class kalui::UiSingleton<LightTipDialogManager>;

public:
    void showTip(const QString &iconPath, const QString &text, QWidget *parent);
    void removeTip(int id);

    bool hasTip(int id) const;
    int nextId() const { return m_nextId; }

private:
    LightTipDialogManager() = default;
    ~LightTipDialogManager();

    // A tip destroyed with its parent window leaves a null guard, which is skipped.
    std::map<int, QPointer<TipDialogWithButtom>> m_tips;
    int m_nextId = 0;
};

} // namespace CorvexPlugin
