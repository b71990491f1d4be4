#pragma once

#include "controller/BatchControl/OnvifSettingInfo.h"
#include "ui/BaseWidget/BaseWidget.h"

class QButtonGroup;
class QLineEdit;

namespace Ui {
class OnvifSettingDialog;
}

namespace CorvexPlugin {

// Side panel of the ONVIF command: ONVIF on or off, and optionally one ONVIF user to create on every device.
class OnvifSettingDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit OnvifSettingDialog(QWidget *parent = nullptr);
    ~OnvifSettingDialog() override;

    // The common state of the ticked devices: 0 all off, 1 mixed, 2 all on.
    void setProtocalCheck(int state);
    void getOnvifConfig(OnvifSettingInfo &info) const;
    void setOnvifConfig(const OnvifSettingInfo &info);
    bool isInputValid();
    QLineEdit *lastFocusWidget() const;
    // Empties both password fields; called once a run has taken the record.
    void clearPasswords();
    void resetTips() override;

    // True when a user name holds a character the devices refuse (checked on the trimmed name).
    static bool hasRefusedCharacter(const QString &userName);

signals:
    void signalOnvifConfig();

public slots:
    void onEnableOnvifStateChanged(int state);
    void onAddUserStateChanged(int state);
    void onConfirmBtnClicked();
    void onNewPasswordTextChanged(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enableUserPart(bool on);
    void markError(QLineEdit *field, QWidget *errorLine, const QString &text);

    Ui::OnvifSettingDialog *m_ui;
    QButtonGroup *m_userTypeGroup;
};

} // namespace CorvexPlugin
