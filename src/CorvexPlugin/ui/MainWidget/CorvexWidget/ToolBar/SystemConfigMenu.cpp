/*
 * Builds the system command menu by pairing texts and icons with operate codes through a
 * MenuEntries helper. The wiper commands share one OnOffMenu submenu, which contributes two codes,
 * and the menu carries its own icon style.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/MenuEntries.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.h"

#include "kalui/FixedIconStyle.h"

namespace CorvexPlugin {

namespace {
const QString kImages = QStringLiteral(":/CorvexFunc/Image/Corvex/");
}

SystemConfigMenu::SystemConfigMenu(QWidget *parent)
    : kalui::Menu(parent)
{
    setObjectName(QStringLiteral("SystemConfig_Menu"));
    setMinimumWidth(150);
    auto *style = new kalui::FixedIconStyle(24);
    // QWidget::setStyle does not take ownership, so the menu is made the parent of the style and
    // deletes it.
    style->setParent(this);
    setStyle(style);
    MenuEntries entries(this);
    entries.addCommand(tr("Reboot"), kImages + QStringLiteral("ic_restart nor.svg"), Reboot);
    entries.addCommand(tr("Retore"), kImages + QStringLiteral("ic_restore.svg"), RestoreDefault);
    auto *wiper = new OnOffMenu(this);
    wiper->setObjectName(QStringLiteral("wiper_menu"));
    // The submenu only signals open or close; the two codes given here are what those signals
    // stand for.
    entries.addOnOffMenu(wiper, tr("Wiper"), kImages + QStringLiteral("ic_wiper_nor.svg"), WiperOpen, WiperClose);
    entries.addCommand(tr("Timing"), kImages + QStringLiteral("ic_time.svg"), SchoolTime);
    entries.addCommand(tr("Bin File Config"), kImages + QStringLiteral("ic_bin.svg"), BinFileConfig);
    entries.addCommand(tr("Download Cert"), kImages + QStringLiteral("ic_cert.svg"), DownloadCert);
}

} // namespace CorvexPlugin
