/*
 * Runs a four-page wizard whose stacked pages, number images and captions share the Step index.
 * Next asks canLeave before it moves on, Back moves without a check, and both call updateSteps so
 * that m_currentStep and the step images follow the page. Input stays in the pages until Next is
 * pressed on the last one; only then does saveSettings copy it to m_settings. resetSteps goes the
 * other way and refills the pages from m_settings, so input that was not saved is dropped there.
 * Page changes also rebuild the tab order from the page's last input to the buttons.
 */
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"

#include "ui_FastConfigSettingDialog.h"

#include "Common/SharedData.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "kalui/ShareTools.h"

#include <QFile>
#include <QLineEdit>

namespace CorvexPlugin {

namespace {

const char kStyleSheet[] = ":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss";
const char kHintIcon[] = ":/CorvexFunc/Public/Image/Public/ic_remind_nor.png";
constexpr int kPasswordFormWidth = 354;
// Entries of the step image table.
constexpr int kDoneImage = 4;
// Steps 1 to 3 use entries 5 to 7 while they are pending: step 2 gives 5 + 2 - 1 = 6.
constexpr int kFirstPendingImage = 5;

// The caption names the plug-in style sheet gives their look, in step order.
const char *const kCaptionNames[FastConfigSettingDialog::StepCount] = {"PwdLabel", "QUARNConfigLabel",
                                                                       "AfterAddDevLabel", "FollowUpLabel"};

QPixmap stepImage(int index)
{
    return QPixmap(QLatin1String(FastConfigStepImages[index]));
}

// The image of a step that is not reached; the first step has none and keeps its current image.
QPixmap pendingImage(int step)
{
    return stepImage(step == 0 ? 0 : kFirstPendingImage + step - 1);
}

} // namespace

FastConfigSettingDialog::FastConfigSettingDialog(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FastConfigSettingDialog)
{
    m_ui->setupUi(this);
    QFile style{QLatin1String(kStyleSheet)};
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    // The order matters: initSteps uses the password form, and connecting last keeps the first
    // page selection from calling the slots.
    initPasswordForm();
    initSteps();
    initConnection();
}

FastConfigSettingDialog::~FastConfigSettingDialog()
{
    // The form's content stands in the page's layout; it goes back to the form to be deleted with it.
    QWidget *content = m_passwordForm->getSetupUiWidget();
    m_ui->activeDeviceWidgetLayout->removeWidget(content);
    content->setParent(m_passwordForm);
    delete m_passwordForm;
    // Deleted last, because the layout used above is reached through it.
    delete m_ui;
}

FastConfigQUARNDialog *FastConfigSettingDialog::networkPage() const
{
    return m_ui->QUARNPage;
}

FastConfigAterAddDialog *FastConfigSettingDialog::afterAddPage() const
{
    return m_ui->afterAddDevPage;
}

void FastConfigSettingDialog::initPasswordForm()
{
    m_passwordForm = new ActiveWidget;
    m_passwordForm->setTessioVisible(false, false);
    m_passwordForm->disableAutoClose();
    m_passwordForm->hideConfirmButton();
    m_passwordForm->setFixedWidth(kPasswordFormWidth);
    m_passwordForm->setShadow(false);
    m_passwordForm->setObjectName(QStringLiteral("FastCfg_PswInputWidget"));
    m_ui->activeDeviceWidgetLayout->addWidget(m_passwordForm->getSetupUiWidget());
    m_ui->activeDeviceWidgetLayout->addWidget(m_passwordForm);
}

void FastConfigSettingDialog::initSteps()
{
    numberLabel(PasswordStep)->setPixmap(stepImage(0));
    for (int step = NetworkStep; step < StepCount; ++step)
        numberLabel(step)->setPixmap(pendingImage(step));
    m_passwordForm->resetAndShow();
    m_ui->stackedWidget->setCurrentIndex(PasswordStep);
    // Called directly because currentChanged is not connected yet during construction, and later
    // is not emitted if the first page is already shown.
    setTabFocusOrder(m_passwordForm->confirmPasswordEdit());
    // Set directly, not through updateSteps: that redraws only the step left and the step entered,
    // while a reset has to redraw all four.
    m_currentStep = PasswordStep;
    m_ui->nextBtn->setText(tr("Next"));
    for (int step = 0; step < StepCount; ++step)
        setCaptionChecked(step, step == PasswordStep);
    m_ui->backBtn->setEnabled(false);
    const QPixmap hint{QLatin1String(kHintIcon)};
    m_ui->followUpWarnIconLabel->setPixmap(hint);
    m_ui->pwdTitleIconLabel->setPixmap(hint);
    m_passwordForm->hideTitle();
    m_passwordForm->setPasswordFocus();
}

void FastConfigSettingDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(m_ui->backBtn, &QPushButton::clicked, this, &FastConfigSettingDialog::onClickBackBtn));
    CORVEX_CHECK_CONNECT(connect(m_ui->nextBtn, &QPushButton::clicked, this, &FastConfigSettingDialog::onClickNextBtn));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->cancelBtn, &QPushButton::clicked, this, &FastConfigSettingDialog::signalCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->closeButton, &QPushButton::clicked, this, &FastConfigSettingDialog::signalCloseButtonClicked));
    // Cancel ends the tab chain, so when it loses focus the slot moves the focus to the current
    // page's first input.
    CORVEX_CHECK_CONNECT(
        connect(m_ui->cancelBtn, &kalui::PushButton::SignalFocusOut, this, &FastConfigSettingDialog::onSetFirstFocus));
    CORVEX_CHECK_CONNECT(
        connect(m_ui->stackedWidget, &QStackedWidget::currentChanged, this, &FastConfigSettingDialog::onResetTabOrder));
    // The last input of this page can change without a page change, so the page reports it and the
    // chain to the buttons is rebuilt.
    CORVEX_CHECK_CONNECT(connect(m_ui->afterAddDevPage, &FastConfigAterAddDialog::signalLastTabFocusWidget, this,
                                 &FastConfigSettingDialog::setTabFocusOrder));
}

QLabel *FastConfigSettingDialog::numberLabel(int step) const
{
    QLabel *const labels[StepCount] = {m_ui->firstLabel, m_ui->secondLabel, m_ui->thirdLabel, m_ui->fourthLabel};
    return labels[step];
}

QLabel *FastConfigSettingDialog::captionLabel(int step) const
{
    QLabel *const labels[StepCount] = {m_ui->pwdLabel, m_ui->QUARNConfigLabel, m_ui->afterAddDevLabel,
                                       m_ui->followUpLabel};
    return labels[step];
}

// The style sheet styles the caption by its name; clearing its own sheet makes the new name's rules apply now.
void FastConfigSettingDialog::setCaptionChecked(int step, bool checked)
{
    QLabel *caption = captionLabel(step);
    // Step 0, for example, becomes PwdLabel_Checked or PwdLabel_UnChecked.
    caption->setObjectName(QLatin1String(kCaptionNames[step])
                           + (checked ? QLatin1String("_Checked") : QLatin1String("_UnChecked")));
    caption->setStyleSheet(QString());
}

void FastConfigSettingDialog::updateSteps(int step)
{
    // Keeps a bad step from indexing the label and image tables, such as the -1 that
    // onClickBackBtn passes from the first page.
    if (step < 0 || step >= StepCount || m_currentStep < 0 || m_currentStep >= StepCount)
        return;
    numberLabel(step)->setPixmap(stepImage(step));
    setCaptionChecked(step, true);
    // Forward from 1 to 2, label 2 gets image 2 and label 1 the done image 4. Back from 2 to 1,
    // label 1 gets image 1 and label 2 its pending image 6.
    if (step > m_currentStep)
        numberLabel(m_currentStep)->setPixmap(stepImage(kDoneImage));
    else
        numberLabel(m_currentStep)->setPixmap(pendingImage(m_currentStep));
    if (step != m_currentStep)
        setCaptionChecked(m_currentStep, false);
    m_currentStep = step;
}

bool FastConfigSettingDialog::canLeave(int page)
{
    // The network fields count only when re-addressing is ticked; otherwise the page can be left
    // whatever they hold.
    if (page == NetworkStep && m_ui->QUARNPage->isModifyChecked() && !m_ui->QUARNPage->checkInput())
        return false;
    if (page == AfterAddStep) {
        if (!m_ui->afterAddDevPage->isInputValid())
            return false;
        // Set on each valid forward move, because the restore choice may have changed after a Back
        // and the next page shows this box.
        m_ui->rebootCheckBox->setVisible(m_ui->afterAddDevPage->isRebootOptionAllowed());
    }
    // Every forward move checks the password again.
    return m_passwordForm->isInputValid();
}

void FastConfigSettingDialog::onClickNextBtn()
{
    const int page = m_ui->stackedWidget->currentIndex();
    // This page is reached only after canLeave has passed for the three before it, so nothing is
    // checked again. Saving ends with the same signal as Cancel; the difference is that m_settings
    // has been written.
    if (page == FollowUpStep) {
        saveSettings();
        emit signalCancelButtonClicked();
        return;
    }
    const bool leave = canLeave(page);
    if (leave) {
        m_ui->stackedWidget->setCurrentIndex(page + 1);
        m_ui->backBtn->setEnabled(true);
        updateSteps(page + 1);
    }
    // The button reads Save only on the last page; a refused move keeps Next.
    if (page == AfterAddStep)
        m_ui->nextBtn->setText(leave ? tr("Save") : tr("Next"));
}

void FastConfigSettingDialog::onClickBackBtn()
{
    const int page = m_ui->stackedWidget->currentIndex();
    // On the first page this passes -1, which updateSteps ignores, and the page stays.
    updateSteps(page - 1);
    if (page > 0)
        m_ui->stackedWidget->setCurrentIndex(page - 1);
    // Page 1 leads back to page 0, where there is nothing further to go back to.
    if (page == 1)
        m_ui->backBtn->setEnabled(false);
    m_ui->nextBtn->setText(tr("Next"));
}

void FastConfigSettingDialog::saveSettings()
{
    m_settings.adminPassword = m_passwordForm->getPassword();
    m_settings.network.modifyNetParam = m_ui->QUARNPage->isModifyChecked();
    // When unticked, only the flag changes: addresses and ports saved earlier stay in m_settings
    // and are shown again by resetSteps.
    if (m_settings.network.modifyNetParam)
        m_ui->QUARNPage->getNetworkSettings(m_settings.network);
    m_ui->afterAddDevPage->getAfterAddSettings(m_settings.afterAdd);
    m_settings.deleteDevice = m_ui->deleteCheckBox->isChecked();
    // A box hidden because a complete restore is chosen is not asked for: no reboot after that restore.
    m_settings.rebootDevice = m_ui->rebootCheckBox->isChecked() && m_ui->afterAddDevPage->isRebootOptionAllowed();
}

void FastConfigSettingDialog::resetSteps()
{
    // Has to run first, because it resets the password form that the next line fills. The saved
    // password goes into both edits so that they match.
    initSteps();
    m_passwordForm->setPasswords(m_settings.adminPassword, m_settings.adminPassword);
    m_ui->QUARNPage->setNetworkSettings(m_settings.network);
    restoreAfterAddSettings();
    m_ui->deleteCheckBox->setChecked(m_settings.deleteDevice);
    m_ui->rebootCheckBox->setChecked(m_settings.rebootDevice);
}

void FastConfigSettingDialog::restoreAfterAddSettings()
{
    m_ui->afterAddDevPage->setAfterAddSettings(m_settings.afterAdd);
}

void FastConfigSettingDialog::getFastConfigSettings(FastConfigSettings &settings) const
{
    // Hands out the last saved state; input still standing in the pages is not part of it.
    settings = m_settings;
}

bool FastConfigSettingDialog::hasPassword() const
{
    return m_settings.hasPassword();
}

void FastConfigSettingDialog::setTabFocusOrder(QWidget *lastInput)
{
    // Each call links one pair, giving last input, Back, Next, Cancel. With a null input only the
    // first link is left out.
    if (lastInput)
        QWidget::setTabOrder(lastInput, m_ui->backBtn);
    QWidget::setTabOrder(m_ui->backBtn, m_ui->nextBtn);
    QWidget::setTabOrder(m_ui->nextBtn, m_ui->cancelBtn);
}

void FastConfigSettingDialog::onResetTabOrder(int index)
{
    // Each page has its own last input, so the link into the buttons is made anew for the page at
    // this index.
    switch (index) {
    case PasswordStep:
        setTabFocusOrder(m_passwordForm->confirmPasswordEdit());
        break;
    case NetworkStep:
        setTabFocusOrder(m_ui->QUARNPage->lastFocusWidget());
        break;
    case AfterAddStep:
        setTabFocusOrder(m_ui->afterAddDevPage->lastFocusWidget());
        break;
    case FollowUpStep:
        setTabFocusOrder(m_ui->rebootCheckBox);
        break;
    default:
        break;
    }
}

void FastConfigSettingDialog::onSetFirstFocus()
{
    // Picks the first input of the page shown, the counterpart of the last inputs used in
    // onResetTabOrder.
    switch (m_ui->stackedWidget->currentIndex()) {
    case PasswordStep:
        m_passwordForm->passwordEdit()->setFocus();
        break;
    case NetworkStep:
        m_ui->QUARNPage->firstFocusWidget()->setFocus();
        break;
    case AfterAddStep:
        m_ui->afterAddDevPage->firstFocusWidget()->setFocus();
        break;
    case FollowUpStep:
        m_ui->deleteCheckBox->setFocus();
        break;
    default:
        break;
    }
}

void FastConfigSettingDialog::showEvent(QShowEvent *event)
{
    // Focus is requested on every show, not only when initSteps runs.
    m_passwordForm->setPasswordFocus();
    QWidget::showEvent(event);
}

} // namespace CorvexPlugin
