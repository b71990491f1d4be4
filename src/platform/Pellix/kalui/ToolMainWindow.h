#pragma once

#include "MainWindow.h"

class QScrollArea;

namespace kalui {

class WindowTitle;
class Widget;

// The toolkit's framed main window: its own title bar on top and, below it, a content widget inside a
// scroll area. Programs build their user interface on the content widget.
class PELLIX_EXPORT ToolMainWindow : public MainWindow
{
    Q_OBJECT
public:
    explicit ToolMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    WindowTitle *winTitle() const { return m_title; }
    QWidget *getSetupUiWidget() const;
    QScrollArea *scrollArea() const { return m_scrollArea; }
    void setScrollBarWidgetHorizontalPolicy(Qt::ScrollBarPolicy policy);
    void setScrollBarWidgetVerticalPolicy(Qt::ScrollBarPolicy policy);

private:
    WindowTitle *m_title = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    Widget *m_content = nullptr;
};

} // namespace kalui
