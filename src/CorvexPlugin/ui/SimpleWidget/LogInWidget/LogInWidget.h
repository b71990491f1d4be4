#pragma once

#include "ui/Common/SimpleWidget.h"

namespace Ui {
class LogInWidget;
}

namespace CorvexPlugin {

// The pop-up of the discovery page's "Add" button: the user name and password with which the ticked devices are
// added to the device list.
class LogInWidget : public SimpleWidget
{
    Q_OBJECT

public:
    explicit LogInWidget(QWidget *parent = nullptr);
    ~LogInWidget() override;

    // The user name as typed; the password as it is checked, without blanks around it.
    void getLoginInfo(QString &userName, QString &password) const;
    void clearPassword();
    void clearErrorState() override;

signals:
    void signalLogIn();

public slots:
    void onConfirmLogin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showTip(const QString &text);

    Ui::LogInWidget *m_ui;
    bool m_autoClose = true;
    bool m_userNameTipShown = false;
    bool m_passwordTipShown = false;
};

} // namespace CorvexPlugin
