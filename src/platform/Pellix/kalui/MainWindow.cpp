/*
 * Adds the frameless hint to whatever window flags the caller passes.
 */
#include "MainWindow.h"

namespace kalui {

MainWindow::MainWindow(QWidget *parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags | Qt::FramelessWindowHint)
{
}

} // namespace kalui
