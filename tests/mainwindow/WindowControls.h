#pragma once

// The controls of the device page's tool bar as a user reaches them: each button and menu entry carries the command
// codes it raises, a route leads from a tool-bar button through its menus to the entry, and a click follows the
// route with the mouse (a menu runs its own event loop, so the entries are clicked from inside it). The buttons of a
// table row are clicked where the table paints them; the error list is raised or lowered with a click on its bar.
#include "ui/MainWidget/CorvexWidget/ToolBar/CommandTag.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"

#include <QToolButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QtTest>

class WindowControls
{
public:
    // A tool-bar button and, for a menu entry, the entries to click in turn from the button's menu.
    struct Route
    {
        QToolButton *button = nullptr;
        QList<QAction *> entries;
        bool isValid() const { return button != nullptr; }
    };

    // Every code some button or menu entry of the bar raises.
    static QSet<int> raisedCodes(const CorvexPlugin::CorvexToolBar *bar)
    {
        QSet<int> codes;
        for (const QToolButton *button : bar->findChildren<QToolButton *>()) {
            for (int code : ownCodes(button))
                codes.insert(code);
        }
        for (const QAction *action : bar->findChildren<QAction *>()) {
            for (int code : ownCodes(action))
                codes.insert(code);
        }
        return codes;
    }

    static Route route(const CorvexPlugin::CorvexToolBar *bar, int code)
    {
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (ownCodes(button) == QList<int>{code})
                return {button, {}};
        }
        for (QToolButton *button : bar->findChildren<QToolButton *>()) {
            if (!button->menu())
                continue;
            QList<QAction *> entries;
            if (findEntry(button->menu(), code, entries))
                return {button, entries};
        }
        return {};
    }

    // Clicks the route's button, then each entry of the menus it opens. False, with why, when a control on the way
    // is disabled or hidden or a menu does not open; every menu opened is closed again.
    static bool click(const Route &route, QString *why)
    {
        if (!route.isValid()) {
            *why = QStringLiteral("no control raises it");
            return false;
        }
        if (!route.button->isEnabled() || !route.button->isVisible()) {
            *why = QStringLiteral("the tool-bar button \"%1\" is disabled or hidden").arg(route.button->text());
            return false;
        }
        if (route.entries.isEmpty()) {
            QTest::mouseClick(route.button, Qt::LeftButton);
            return true;
        }
        bool ok = false;
        QTimer::singleShot(0, route.button, [&] { ok = clickEntries(route.button->menu(), route.entries, why); });
        QTest::mouseClick(route.button, Qt::LeftButton);
        return ok;
    }

    // A button of the row showing `ip`, clicked where the table's delegate paints it. False, with why, when the row
    // or the button is not shown.
    static bool clickRowButton(CorvexPlugin::CorvexWidget *page, const QString &ip, int column, int role, QString *why)
    {
        CorvexPlugin::DeviceFilterProxyModel *rows = page->searchProxy();
        QModelIndex cell;
        for (int row = 0; row < rows->rowCount(); ++row) {
            if (rows->index(row, CorvexPlugin::DeviceListModel::IpColumn).data().toString() == ip)
                cell = rows->index(row, column);
        }
        kalui::TableView *view = page->tableView()->GetTableView();
        const QModelIndex shown = page->tableView()->mapFromModel(cell);
        auto *delegate = qobject_cast<kalui::TableDelegate *>(view->itemDelegateForColumn(column));
        if (!shown.isValid() || !delegate) {
            *why = QStringLiteral("the row of %1 or its buttons are not shown").arg(ip);
            return false;
        }
        view->scrollTo(shown);
        // Only the part of the button inside its cell takes the click.
        const QRect button = delegate->buttonRect(view->visualRect(shown), shown, role) & view->visualRect(shown);
        if (button.isEmpty()) {
            *why = QStringLiteral("the row of %1 shows no such button in its cell").arg(ip);
            return false;
        }
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
        return true;
    }

    // Raises or lowers the window's error list with a click on its bar, as the user does; true once its slide has
    // ended there.
    static bool spreadErrorList(CorvexPlugin::MainWindow *window, bool spread)
    {
        CorvexPlugin::ErrorMessageWidget *errors = window->errorWidget();
        if (errors->isSpread() != spread) {
            auto *bar = errors->findChild<QToolButton *>(QStringLiteral("preadToolBtn"));
            if (!bar)
                return false;
            QTest::mouseClick(bar, Qt::LeftButton);
        }
        const int height = spread ? CorvexPlugin::MainWindow::kErrorPanelHeight
                                  : CorvexPlugin::MainWindow::kErrorPanelLowered;
        return QTest::qWaitFor([&] { return errors->pos() == QPoint(0, window->height() - height); });
    }

private:
    static QList<int> ownCodes(const QObject *object)
    {
        QList<int> codes;
        for (const QVariant &value : object->property(CorvexPlugin::CommandTag::propertyName()).toList())
            codes.append(value.toInt());
        return codes;
    }

    // An entry tagged with the code (with an "Open"/"Close" sub-menu: its entry at the code's place in the tag),
    // or one found in a sub-menu.
    static bool findEntry(QMenu *menu, int code, QList<QAction *> &entries)
    {
        for (QAction *action : menu->actions()) {
            const QList<int> codes = ownCodes(action);
            if (codes.contains(code)) {
                entries.append(action);
                if (action->menu())
                    entries.append(action->menu()->actions().value(codes.indexOf(code)));
                return entries.last() != nullptr;
            }
            if (codes.isEmpty() && action->menu()) {
                entries.append(action);
                if (findEntry(action->menu(), code, entries))
                    return true;
                entries.removeLast();
            }
        }
        return false;
    }

    static void closeMenus()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // Runs inside the menu's own event loop.
    static bool clickEntries(QMenu *menu, const QList<QAction *> &entries, QString *why)
    {
        for (QAction *entry : entries) {
            if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
                *why = QStringLiteral("the menu holding \"%1\" did not open").arg(entry->text());
                closeMenus();
                return false;
            }
            if (!entry->isEnabled() || !entry->isVisible()) {
                *why = QStringLiteral("the menu entry \"%1\" is disabled or hidden").arg(entry->text());
                closeMenus();
                return false;
            }
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
            if (entry->menu())
                menu = entry->menu();
        }
        return true;
    }
};
