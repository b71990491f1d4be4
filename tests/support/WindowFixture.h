#pragma once

// The main window as a test shows it and takes it down again, with the devices it stored. Only for tests that
// link CorvexPluginUi.
#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/MainWindow.h"

#include "TestTime.h"

#include <QSize>
#include <QtTest>

#include <memory>

class WindowFixture
{
public:
    // A new window of `size`, shown; false when it never became exposed.
    static bool show(std::unique_ptr<CorvexPlugin::MainWindow> &window, const QSize &size = QSize(1400, 900))
    {
        window = std::make_unique<CorvexPlugin::MainWindow>();
        window->resize(size);
        window->show();
        // Its first painting takes seconds on a busy machine.
        return QTest::qWaitForWindowExposed(window.get(), int(TestTime::bound(30000)));
    }
    // The window goes; the device table it stored is emptied and the database closed.
    static void close(std::unique_ptr<CorvexPlugin::MainWindow> &window)
    {
        window.reset();
        CorvexPlugin::DatabaseHandler::instance()->deleteAllDevices();
        CorvexPlugin::DatabaseHandler::instance()->closeDatabase();
    }
};
