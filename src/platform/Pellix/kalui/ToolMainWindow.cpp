/*
 * Builds a window from nested widgets: a frame as the central widget, in it a title bar, and below
 * that a scroll area around the content widget. Callers fill the content through getSetupUiWidget
 * and leave the frame to this class.
 */
#include "ToolMainWindow.h"

#include "Widget.h"
#include "WindowTitle.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace kalui {

ToolMainWindow::ToolMainWindow(QWidget *parent, Qt::WindowFlags flags)
    : MainWindow(parent, flags)
{
    auto *frame = new Widget(this);
    frame->setObjectName(QStringLiteral("ToolMainWindow_Frame"));
    auto *layout = new QVBoxLayout(frame);
    // One pixel of the frame stays uncovered at the left, right and bottom, while the title bar
    // reaches the top edge.
    layout->setContentsMargins(1, 0, 1, 1);
    layout->setSpacing(0);
    m_title = new WindowTitle(frame);
    layout->addWidget(m_title);
    m_scrollArea = new QScrollArea(frame);
    m_scrollArea->setObjectName(QStringLiteral("ToolMainWindow_ScrollArea"));
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // The content grows with the viewport; scrolling starts once its minimum size no longer fits.
    m_scrollArea->setWidgetResizable(true);
    m_content = new Widget(m_scrollArea);
    m_content->setObjectName(QStringLiteral("ToolMainWindow_Content"));
    m_scrollArea->setWidget(m_content);
    layout->addWidget(m_scrollArea, 1);
    setCentralWidget(frame);
}

QWidget *ToolMainWindow::getSetupUiWidget() const
{
    return m_content;
}

void ToolMainWindow::setScrollBarWidgetHorizontalPolicy(Qt::ScrollBarPolicy policy)
{
    m_scrollArea->setHorizontalScrollBarPolicy(policy);
}

void ToolMainWindow::setScrollBarWidgetVerticalPolicy(Qt::ScrollBarPolicy policy)
{
    m_scrollArea->setVerticalScrollBarPolicy(policy);
}

} // namespace kalui
