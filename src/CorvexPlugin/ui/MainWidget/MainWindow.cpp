#include "MainWindow.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

MainWindow::MainWindow(QWidget *parent)
    : kalui::Widget(parent)
{
    setObjectName(QStringLiteral("CorvexPlugin_MainWindow"));
}

MainWindow::~MainWindow() = default;

void MainWindow::showFixUpdateDialog()
{
    ShareTools::debugMessage(QStringLiteral("firmware repair panel requested"));
}

void MainWindow::showUpdateTimeDialog()
{
    ShareTools::debugMessage(QStringLiteral("upgrade time dialog requested"));
}

} // namespace CorvexPlugin
