#include "ui/MainWidget/CorvexWidget/ToolBar/GeneralParaMenu.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/MenuEntries.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.h"

namespace CorvexPlugin {

GeneralParaMenu::GeneralParaMenu(QWidget *parent)
    : kalui::Menu(parent)
{
    setObjectName(QStringLiteral("GeneralPara_Menu"));
    setMinimumWidth(120);
    MenuEntries entries(this);
    auto *align = new OSDAlignMenu(this);
    align->setObjectName(QStringLiteral("OsdAlign_Menu"));
    // The count is not passed on to the alignment menu: its entry is what follows the count.
    entries.followCount(entries.addSubMenu(align, tr("OSD Alignment"), QString()));
    entries.addCountCommand(tr("video param"), QString(), VideoParam);
    entries.addCountCommand(tr("traffic Plate List"), QString(), TrafficPlateList);
    entries.addCommand(tr("OSD Input"), QString(), OsdInput);
}

} // namespace CorvexPlugin
