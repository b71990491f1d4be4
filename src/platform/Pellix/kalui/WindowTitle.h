#pragma once

#include "Widget.h"

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace kalui {

// The title bar of the toolkit's frameless windows: icon, application title, custom buttons (in the order
// added) and the standard buttons 1 About, 2 Minimize, 3 Maximize, 4 Close. Dragging it moves the window,
// a double click maximises or restores it.
class PELLIX_EXPORT WindowTitle : public Widget
{
    Q_OBJECT
public:
    enum TitleButton { AboutButton = 1, MinimizeButton = 2, MaximizeButton = 3, CloseButton = 4 };

    explicit WindowTitle(QWidget *parent = nullptr);

    void setAppTitle(const QString &title);
    QString appTitle() const;
    void setAppIcon(const QPixmap &icon);
    void addCustomButton(QWidget *button);
    QList<QWidget *> customButtons() const { return m_customButtons; }
    // The standard button by number, null for any other number.
    QPushButton *windowTitleButton(int which) const;

signals:
    void signalSystemMenu();
    void signalCloseApp();
    void signalMinimize();
    void signalMaximize();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void toggleMaximized();

    QLabel *m_iconLabel = nullptr;
    QLabel *m_titleLabel = nullptr;
    QHBoxLayout *m_customLayout = nullptr;
    QList<QWidget *> m_customButtons;
    QPushButton *m_aboutButton = nullptr;
    QPushButton *m_minimizeButton = nullptr;
    QPushButton *m_maximizeButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPoint m_dragOffset;
    bool m_dragging = false;
};

} // namespace kalui
