/*
 * Builds a two-entry menu that forwards each entry's trigger as a parameterless signal and knows
 * no command codes.
 */
#include "ui/MainWidget/CorvexWidget/ToolBar/OnOffMenu.h"

#include "ui_OnOffMenu.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

OnOffMenu::OnOffMenu(QWidget *parent)
    : kalui::Menu(parent)
    , m_ui(new Ui::OnOffMenu)
{
    m_ui->setupUi(this);
    setMinimumWidth(50);
    QAction *open = addAction(tr("Open"));
    QAction *close = addAction(tr("Close"));
    CORVEX_CHECK_CONNECT(connect(open, SIGNAL(triggered()), this, SIGNAL(signalOpen())));
    CORVEX_CHECK_CONNECT(connect(close, SIGNAL(triggered()), this, SIGNAL(signalClose())));
}

OnOffMenu::~OnOffMenu()
{
    // The form object is a plain allocation outside the QObject tree, so it is freed here.
    delete m_ui;
}

} // namespace CorvexPlugin
