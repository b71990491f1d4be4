#pragma once

#include "PellixGlobal.h"

#include <QMainWindow>

namespace kalui {

// A frameless main window drawn by the toolkit's skin.
class PELLIX_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
};

} // namespace kalui
