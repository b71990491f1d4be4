/*
 * Lays out a window's title bar and turns clicks and mouse moves on it into actions on the window
 * that holds it. Minimise and maximise emit their signal and then act on window() directly,
 * whereas the about and close buttons only emit, leaving the action to whoever is connected. A
 * drag is carried from press to release by m_dragging and m_dragOffset.
 */
#include "WindowTitle.h"

#include "ShareTools.h"
#include "WidgetStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kalui {

namespace {
QPushButton *standardButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(26, 26);
    // Clicking a title button must not take the keyboard focus from the window's contents.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

WindowTitle::WindowTitle(QWidget *parent)
    : Widget(parent)
{
    setObjectName(QStringLiteral("CWndTitle"));
    setFixedHeight(34);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 8, 0);
    layout->setSpacing(6);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("CWndTitle_Icon"));
    m_iconLabel->setFixedSize(20, 20);
    m_iconLabel->setScaledContents(true);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("CWndTitle_Title"));
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_titleLabel);
    layout->addStretch(1);
    // This nested layout sits between the stretch and the standard buttons, so custom buttons
    // added later still line up to the left of those.
    m_customLayout = new QHBoxLayout;
    m_customLayout->setSpacing(6);
    layout->addLayout(m_customLayout);
    layout->addSpacing(6);
    m_aboutButton = standardButton(this, "CWndTitle_AboutBtn");
    m_minimizeButton = standardButton(this, "CWndTitle_MinBtn");
    m_maximizeButton = standardButton(this, "CWndTitle_MaxBtn");
    m_closeButton = standardButton(this, "CWndTitle_CloseBtn");
    layout->addWidget(m_aboutButton);
    layout->addWidget(m_minimizeButton);
    layout->addWidget(m_maximizeButton);
    layout->addWidget(m_closeButton);

    CORVEX_CHECK_CONNECT(connect(m_aboutButton, &QPushButton::clicked, this, &WindowTitle::signalSystemMenu));
    CORVEX_CHECK_CONNECT(connect(m_closeButton, &QPushButton::clicked, this, &WindowTitle::signalCloseApp));
    CORVEX_CHECK_CONNECT(connect(m_minimizeButton, &QPushButton::clicked, this, [this] {
        // Directly connected slots run before the window is minimised.
        emit signalMinimize();
        window()->showMinimized();
    }));
    CORVEX_CHECK_CONNECT(connect(m_maximizeButton, &QPushButton::clicked, this, &WindowTitle::toggleMaximized));
}

void WindowTitle::setAppTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

QString WindowTitle::appTitle() const
{
    return m_titleLabel->text();
}

void WindowTitle::setAppIcon(const QPixmap &icon)
{
    m_iconLabel->setPixmap(icon);
}

void WindowTitle::addCustomButton(QWidget *button)
{
    if (!button)
        return;
    button->setParent(this);
    m_customLayout->addWidget(button);
    m_customButtons.append(button);
    // setParent() hides a widget, so it has to be shown again explicitly.
    button->show();
}

QPushButton *WindowTitle::windowTitleButton(int which) const
{
    switch (which) {
    case AboutButton:
        return m_aboutButton;
    case MinimizeButton:
        return m_minimizeButton;
    case MaximizeButton:
        return m_maximizeButton;
    case CloseButton:
        return m_closeButton;
    default:
        return nullptr;
    }
}

void WindowTitle::toggleMaximized()
{
    emit signalMaximize();
    QWidget *top = window();
    // Read after the signal, so a state changed by a directly connected slot is the one that gets
    // toggled.
    const bool maximize = !top->isMaximized();
    if (maximize)
        top->showMaximized();
    else
        top->showNormal();
    // Style sheet selectors can read this property, but changing it does not re-evaluate them;
    // hence the reload that follows.
    m_maximizeButton->setProperty("maximized", maximize);
    ShareTools::reloadStyle(m_maximizeButton);
}

void WindowTitle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !window()->isMaximized()) {
        m_dragging = true;
        // Keeps the pointer's distance from the window's corner: a press at (500, 310) on a window
        // at (400, 300) gives (100, 10), and a move to (520, 330) then puts the window at (420,
        // 320). A maximised window does not start a drag.
        m_dragOffset = event->globalPos() - window()->frameGeometry().topLeft();
    }
    Widget::mousePressEvent(event);
}

void WindowTitle::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPos() - m_dragOffset);
    Widget::mouseMoveEvent(event);
}

void WindowTitle::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    Widget::mouseReleaseEvent(event);
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        toggleMaximized();
    Widget::mouseDoubleClickEvent(event);
}

} // namespace kalui
