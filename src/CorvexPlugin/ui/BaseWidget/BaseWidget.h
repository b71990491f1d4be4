#pragma once

#include "kalui/Widget.h"

class QLayout;

namespace Ui {
class BaseWidget;
}

namespace kalui {
class PushButton;
}

namespace CorvexPlugin {

// Common frame of the side panels that slide in over the main window: title bar, content area, and a
// bottom bar with optional device counts, an optional result line and the confirm and cancel buttons.
// The frame only turns its buttons into signals; the panel or the main window decides what they mean.
class BaseWidget : public kalui::Widget
{
    Q_OBJECT

public:
    explicit BaseWidget(QWidget *parent = nullptr);
    ~BaseWidget() override;

    // The widget a panel sets its own form up on; created on the first call and owned by the frame.
    QWidget *contentWidget();

    void setTitle(const QString &text);
    QString title() const;
    void setConfirmButtonText(const QString &text);
    void setConfirmButtonEnabled(bool enabled);
    void setConfirmButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    kalui::PushButton *confirmButton() const;
    kalui::PushButton *cancelButton() const;
    void setRefreshButtonVisible(bool visible);
    void setRefreshButtonEnabled(bool enabled);
    void showBackButton();
    void hideBackButton();
    void showCloseButton();
    void hideCloseButton();
    void hideTitleBar();
    void hideBottomBar();
    void setDeviceInfoVisible(bool visible);
    // A negative count shows "/".
    void setDeviceCount(int succeeded, int failed);
    void setCheckInfoVisible(bool visible);
    void setWaitingState(const QString &text);
    void setResultState(const QString &text, bool success);

    // Called by the main window when it slides the panel in.
    void resetAndShow();
    virtual void resetTips();

signals:
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();
    void signalCloseButtonClicked();
    void signalBackButtonClicked();
    void siganlRefreshButtonClicked();
    void signalConfirmBtnFocusOut();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setContentWidget(QWidget *widget);
    static void clearLayout(QLayout *layout);
    // Each bottom button at least the frame's button width, and wide enough for its text in its font.
    void fitButtonsToText();

    Ui::BaseWidget *ui;
    QWidget *m_contentWidget = nullptr;
    bool m_contentCreated = false;
};

} // namespace CorvexPlugin
