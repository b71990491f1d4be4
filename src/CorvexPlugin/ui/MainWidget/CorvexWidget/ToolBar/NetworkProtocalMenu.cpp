/*
 * Fills a menu with network-protocol commands through a MenuEntries helper that lives only for the
 * constructor, pairing each entry with the operate code it stands for. The UPnP pair sits in an
 * OnOffMenu of its own.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/NetworkProtocalMenu.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/MenuEntries.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.h"

#include "Configure/ConfigureManager.h"

namespace CorvexPlugin {

NetworkProtocalMenu::NetworkProtocalMenu(QWidget *parent)
    : kalui::Menu(parent)
{
    setObjectName(QStringLiteral("NetworkProtocal_Menu"));
    MenuEntries entries(this);
    auto *upnp = new OnOffMenu(this);
    upnp->setObjectName(QStringLiteral("upnp_menu"));
    entries.followCount(entries.addOnOffMenu(upnp, tr("Upnp"), QString(), UpnpOpen, UpnpClose));
    entries.addCountCommand(tr("CGI"), QString(), CgiConfig);
    entries.addCountCommand(tr("onvif"), QString(), OnvifConfig);
    entries.addCountCommand(tr("ORDAL Config"), QString(), OrdalConfig);
    // Neither this entry nor the next is a count entry: their runs take the devices from a
    // template file, not from the ticks.
    if (ConfigureManager::instance()->getTranslator() == 1)
        entries.addCommand(tr("GB28181 Config"), QString(), GB28181Config);
    entries.addCommand(tr("parlo"), QString(), ParloConfig);
}

} // namespace CorvexPlugin
