#pragma once

#include "kalui/Menu.h"

namespace Ui {
class OnOffMenu;
}

namespace CorvexPlugin {

// Two entries, "Open" and "Close"; its owner turns them into command codes.
class OnOffMenu : public kalui::Menu
{
    Q_OBJECT

public:
    explicit OnOffMenu(QWidget *parent);
    ~OnOffMenu() override;

signals:
    void signalOpen();
    void signalClose();

private:
    Ui::OnOffMenu *m_ui;
};

} // namespace CorvexPlugin
