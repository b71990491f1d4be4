#pragma once

#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"

#include <QWidget>

class QLabel;

namespace Ui {
class FastConfigSettingDialog;
}

namespace CorvexPlugin {

class ActiveWidget;
class FastConfigAterAddDialog;
class FastConfigQUARNDialog;

// The one-key wizard: a panel over the whole window that collects, in four steps, the admin password, the
// re-addressing, the functions applied after adding and the follow-up actions of one fast-configuration run.
// It only collects: Save writes the kept settings, which the window copies out when it starts a run.
class FastConfigSettingDialog : public QWidget
{
    Q_OBJECT

public:
    enum Step { PasswordStep, NetworkStep, AfterAddStep, FollowUpStep, StepCount };

    explicit FastConfigSettingDialog(QWidget *parent = nullptr);
    ~FastConfigSettingDialog() override;

    void getFastConfigSettings(FastConfigSettings &settings) const;
    // Back to the first step, every page filled from the kept settings.
    void resetSteps();
    // Whether saved settings hold a password a run can use (blanks only count as none).
    bool hasPassword() const;

    int currentStep() const { return m_currentStep; }
    ActiveWidget *passwordForm() const { return m_passwordForm; }
    FastConfigQUARNDialog *networkPage() const;
    FastConfigAterAddDialog *afterAddPage() const;

signals:
    void signalCofirmButtonClicked();
    void signalCancelButtonClicked();
    void signalCloseButtonClicked();

public slots:
    void onClickBackBtn();
    void onClickNextBtn();
    void onSetFirstFocus();
    void onResetTabOrder(int index);
    void setTabFocusOrder(QWidget *lastInput);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initPasswordForm();
    void initSteps();
    void initConnection();
    void updateSteps(int step);
    void saveSettings();
    void restoreAfterAddSettings();
    // Whether the page shown may be left forward.
    bool canLeave(int page);
    QLabel *numberLabel(int step) const;
    QLabel *captionLabel(int step) const;
    void setCaptionChecked(int step, bool checked);

    Ui::FastConfigSettingDialog *m_ui;
    int m_currentStep = PasswordStep;
    FastConfigSettings m_settings;
    ActiveWidget *m_passwordForm = nullptr;
};

} // namespace CorvexPlugin
