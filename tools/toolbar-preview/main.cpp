// Shows the tool bar with two ticked devices, the progress strip and the splitter in one window; the first
// argument chooses what is opened on top: "more" (the More menu with its sub-menus), "system" (the System Config
// menu), "export" (the Export CSV pop-up) or nothing.

#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/MoreMenu.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/SystemConfigMenu.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"
#include "ui/MainWidget/Splitter/Splitter.h"

#include "kalui/ShareTools.h"
#include "kalui/Skin.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace CorvexPlugin;

namespace {

// Compares the full visible text, and the first match wins. Only the menu's own actions are
// searched, not those inside its sub-menus; the result is null when none matches.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The label is created without a parent; the splitter becomes its owner when main passes it to
// addWidget.
QWidget *page(const QString &text, const QString &colour)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("background: %1; color: #666666;").arg(colour));
    return label;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before the first widget. It also takes Qt's own options out of argc and argv, so
    // with "-style fusion more" the argv[1] read below is "more".
    QApplication app(argc, argv);
    kalui::LoadSkin();
    const QString open = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    // Declared after app, so it is destroyed first, and it deletes the bar, strip and splitter as
    // its children.
    QWidget window;
    window.setWindowTitle(QStringLiteral("toolbar-preview"));
    // The plug-in's style sheet, as its entry object applies it to the main window.
    window.setStyleSheet(kalui::ReadStyleSheet(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexPlugin.qss")));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new CorvexToolBar(&window);
    bar->setTotalNumberText(QStringLiteral("Total number: 12"));
    bar->setAddIpcEnabled(false);
    bar->setSelectedRows(2, {DeviceCategoryEncoding, DeviceCategoryAccessController});
    layout->addWidget(bar);
    auto *strip = new SheduleStateBar(&window);
    strip->setWorkMode(1);
    strip->onShowResult(1, 45, 20, 8, 1);
    layout->addWidget(strip);
    auto *splitter = new Splitter(&window);
    splitter->setHandleWidth(17);
    splitter->setOrientation(Qt::Vertical);
    splitter->addWidget(page(QStringLiteral("device table"), QStringLiteral("#fafafa")));
    splitter->addWidget(page(QStringLiteral("discovery page"), QStringLiteral("#f2f2f2")));
    splitter->setChildrenCollapsible(true);
    // Stretch 1 gives the splitter the spare height, while the bar and strip, added with stretch
    // 0, do not compete for it.
    layout->addWidget(splitter, 1);
    window.resize(1380, 860);
    window.move(10, 10);
    window.show();

    // Fires only once app.exec() runs the event loop, when the window has been shown and laid out,
    // so mapToGlobal works from real positions.
    QTimer::singleShot(500, &window, [bar, open] {
        BaseConfigButon *more = nullptr;
        BaseConfigButon *system = nullptr;
        BaseConfigButon *exportCsv = nullptr;
        // Buttons are told apart by their exact text. The loop does not stop at a match, so the
        // last button with a given text is kept.
        for (BaseConfigButon *button : bar->findChildren<BaseConfigButon *>()) {
            if (button->buttonText() == QLatin1String("More"))
                more = button;
            else if (button->buttonText() == QLatin1String("System Config"))
                system = button;
            else if (button->buttonText() == QLatin1String("Export CSV"))
                exportCsv = button;
        }
        if (open == QLatin1String("more")) {
            MoreMenu *menu = bar->moreMenu();
            // The point is the button's lower left corner: a button 30 pixels high at (100, 50)
            // puts the menu at (100, 80). popup() returns at once, so the steps below run with the
            // menu open.
            menu->popup(more->mapToGlobal(QPoint(0, more->height())));
            QAction *general = entry(menu, QStringLiteral("General Parameter Config"));
            menu->setActiveAction(general);
            // With the menu as context, the call is dropped if the menu is destroyed within the
            // 300 ms.
            QTimer::singleShot(300, menu, [general] {
                if (general->menu())
                    general->menu()->popup(general->menu()->pos());
            });
        } else if (open == QLatin1String("system")) {
            bar->systemConfigMenu()->popup(system->mapToGlobal(QPoint(0, system->height())));
        } else if (open == QLatin1String("export")) {
            exportCsv->click();
        }
    });
    return app.exec();
}
