/*
 * Sets up the generated form, then adds the alignment entries through a MenuEntries helper, each
 * tied to its operate code.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/OSDAlignMenu.h"

#include "ui_OSDAlignMenu.h"

#include "ui/MainWidget/CorvexWidget/ToolBar/MenuEntries.h"

#include "Configure/ConfigureManager.h"

namespace CorvexPlugin {

OSDAlignMenu::OSDAlignMenu(QWidget *parent)
    : kalui::Menu(parent)
    , m_ui(new Ui::OSDAlignMenu)
{
    m_ui->setupUi(this);
    MenuEntries entries(this);
    entries.addCountCommand(tr("Left Align"), QString(), OsdAlignLeft);
    entries.addCountCommand(tr("Right Align"), QString(), OsdAlignRight);
    if (ConfigureManager::instance()->getTranslator() == 1)
        entries.addCountCommand(tr("GB Align"), QString(), OsdAlignGB);
}

OSDAlignMenu::~OSDAlignMenu()
{
    // The generated form class is not a QObject, so no parent deletes it.
    delete m_ui;
}

} // namespace CorvexPlugin
