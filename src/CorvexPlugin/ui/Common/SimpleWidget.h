#pragma once

#include <QDialog>

class QAbstractButton;

namespace Ui {
class SimpleWidget;
}

namespace CorvexPlugin {

// Frame of the small pop-up and embedded forms: a frameless dialog painting a white panel with a soft outline,
// a content area the form fills and a bottom bar with one Confirm button.
class SimpleWidget : public QDialog
{
    Q_OBJECT

public:
    explicit SimpleWidget(QWidget *parent = nullptr);
    SimpleWidget(bool shadow, QWidget *parent);
    ~SimpleWidget() override;

    // The content area; created and put into the frame on the first call.
    QWidget *getSetupUiWidget();
    void hideConfirmButton();
    void setShadow(bool shadow);
    void setPopupButton(QAbstractButton *button);
    QAbstractButton *popupButton() const { return m_popupButton; }
    // Clears the form's error marks, then shows it.
    void resetAndShow();
    virtual void clearErrorState();

signals:
    void signalConfirmButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setUp();

    Ui::SimpleWidget *m_ui;
    QWidget *m_contentWidget = nullptr;
    bool m_contentAdded = false;
    bool m_shadow = true;
    // The window's see-through border: set once, before the window is made.
    bool m_translucent = false;
    QAbstractButton *m_popupButton = nullptr;
};

} // namespace CorvexPlugin
