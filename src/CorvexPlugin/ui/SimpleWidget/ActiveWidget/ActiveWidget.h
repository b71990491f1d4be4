#pragma once

#include "ui/Common/SimpleWidget.h"

class QLineEdit;

namespace Ui {
class ActiveWidget;
}

namespace CorvexPlugin {

// The admin password that factory-new devices receive when the wizard activates them: a new password, its
// confirmation and a strength meter.
class ActiveWidget : public SimpleWidget
{
    Q_OBJECT

public:
    explicit ActiveWidget(QWidget *parent = nullptr);
    ~ActiveWidget() override;

    // The password as it is checked and sent: blanks around it are not part of it.
    QString getPassword() const;
    void setPasswords(const QString &newPassword, const QString &confirmation);
    bool isInputValid();
    // Empties both fields; the wizard calls it once the activation has run.
    void clearPasswords();
    QLineEdit *passwordEdit() const;
    QLineEdit *confirmPasswordEdit() const;
    void setPasswordFocus();
    void hideTitle();
    void disableAutoClose();
    void setTessioVisible(bool first, bool second);

signals:
    void signalsActive();
    void signalWidgetClose();

public slots:
    void onConfirmButtonClicked();
    void onNewPasswordTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showNewPasswordError(const QString &text);
    void fitWidths();

    Ui::ActiveWidget *m_ui;
    bool m_canClose = true;
    bool m_autoClose = true;
};

} // namespace CorvexPlugin
