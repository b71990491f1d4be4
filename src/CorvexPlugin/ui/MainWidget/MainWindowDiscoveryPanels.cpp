// The discovery page's side panels: activation (with the reset methods offered afterwards), network parameters,
// password reset and default-password restore. Each command presets its panel from the ticked discovery records;
// each confirmation slides the panel out and hands the values to one operation of the discovery page.
#include "MainWindow.h"

#include "Common/CloudServiceText.h"
#include "Configure/ConfigureManager.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnModify/QuarnModifyTaskInfo.h"
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/BaseWidget/ModifyNetParamDialog/ModifyNetParamDialog.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// The cloud-service switch value that turns the service on.
constexpr int kTessioOn = 1;
constexpr uint8_t kTakesReset = 0x40;   // supportFlags: reset by key, GUID file or questions

bool cloudServiceOffered()
{
    const ConfigureManager *settings = ConfigureManager::instance();
    return !CloudServiceText::isSwitchHidden(settings->getVersionType(), settings->getTranslator());
}

} // namespace

void MainWindow::initDiscoveryPanels()
{
    m_activeDialog = new ActiveDialog(this);
    m_modifyNetParamDialog = new ModifyNetParamDialog(this);
    m_resetPasswordDialog = new ResetPasswordDialog(this);
    m_restorePasswordDialog = new RestorePasswordDialog(this);
    for (QWidget *panel : std::initializer_list<QWidget *>{m_activeDialog, m_modifyNetParamDialog,
                                                           m_resetPasswordDialog, m_restorePasswordDialog})
        panel->hide();

    CORVEX_CHECK_CONNECT(connect(m_modifyNetParamDialog, &ModifyNetParamDialog::signalCancelModifyNetParam, this,
                                 &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_modifyNetParamDialog, &ModifyNetParamDialog::signalModifyNetParam, this,
                                 &MainWindow::onModifyNetParam));
    connectPanelClosing(m_activeDialog);
    CORVEX_CHECK_CONNECT(connect(m_activeDialog, &ActiveDialog::signalsActive, this, &MainWindow::onActive));
    CORVEX_CHECK_CONNECT(connect(m_quarnFuncWidget, &QuarnFuncWidget::signalSetGuidAndQuestionWhenActive, this,
                                 &MainWindow::onSetGuidAndQuestionWhenActive));
    CORVEX_CHECK_CONNECT(connect(m_activeDialog, &ActiveDialog::signalExportGuiFile, m_quarnFuncWidget,
                                 [this](const QString &folder, const QString &password) {
                                     onCancelButtonClicked();
                                     m_quarnFuncWidget->exportGuidFiles(folder, password);
                                 }));
    CORVEX_CHECK_CONNECT(connect(m_activeDialog, &ActiveDialog::signalSetQuestions, m_quarnFuncWidget,
                                 [this](const QVector<QuestionInfo> &questions, const QString &password) {
                                     onCancelButtonClicked();
                                     m_quarnFuncWidget->setSecurityQuestions(questions, password);
                                 }));
    connectPanelClosing(m_resetPasswordDialog);
    CORVEX_CHECK_CONNECT(
        connect(m_resetPasswordDialog, &ResetPasswordDialog::signalResetPsw, this, &MainWindow::onResetPsw));
    connectPanelClosing(m_restorePasswordDialog);
    CORVEX_CHECK_CONNECT(connect(m_restorePasswordDialog, &RestorePasswordDialog::signalRestorePasswordSuccess, this,
                                 &MainWindow::onRestorePasswordSucceed));
    CORVEX_CHECK_CONNECT(connect(m_restorePasswordDialog, &RestorePasswordDialog::signalRestorePasswordFailed, this,
                                 &MainWindow::onRestorePasswordFailed));

    registerQuarnCommand(QuarnOperateType::ModifyNetwork, [this] {
        if (confirmTickedDevices())
            showModifyNetParamPanel();
    });
    registerQuarnCommand(QuarnOperateType::Active, [this] {
        if (confirmTickedDevices())
            showActivePanel();
    });
    registerQuarnCommand(QuarnOperateType::ResetPassword, [this] { showResetPanel(); });
}

void MainWindow::showModifyNetParamPanel()
{
    setCoverVisible(true);
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    QVector<QUARN_DEVICE_INFO> devices;
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        QUARN_DEVICE_INFO device;
        std::memcpy(&device, &record, sizeof(device));
        devices.append(device);
    }
    m_modifyNetParamDialog->setDeviceList(devices);
    // One device that offers the cloud service and tells its state; a state it does not tell counts as no offer,
    // so the switch never shows what an earlier device said.
    const bool offered = cloudServiceOffered() && records.size() == 1 && records.first().tessioSupported == 1
        && (records.first().tessioState == 1 || records.first().tessioState == 2);
    if (offered) {
        const QUARN_DEVICE_INFO_V40 &record = records.first();
        m_modifyNetParamDialog->setTessioState(true, record.tessioState == 1, record.verificationCodeMode == 1 ? 1 : 0);
    } else {
        m_modifyNetParamDialog->setTessioState(false, false, 0);
    }
    slideIn(m_modifyNetParamDialog);
}

void MainWindow::showActivePanel()
{
    setCoverVisible(true);
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    bool allSupported = !records.isEmpty();
    int on = 0;
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        allSupported = allSupported && record.tessioSupported == 1;
        on += record.tessioState == 1;
    }
    const bool uniform = on == 0 || on == records.size();
    const bool shown = cloudServiceOffered() && allSupported && uniform;
    m_activeDialog->setTessioVisible(shown, shown && on > 0);
    m_activeDialog->setCurrentPage(0);
    slideIn(m_activeDialog);
}

void MainWindow::showResetPanel()
{
    setCoverVisible(true);
    const QUARN_DEVICE_INFO_V40 record = m_quarnFuncWidget->getCurrentDevice();
    const QString serial = quarnText(record.serialNumber);
    // Devices that take the reset by key, GUID file or questions; the others restore the default password.
    if (record.supportFlags & kTakesReset) {
        m_resetPasswordDialog->setDeviceInfo(serial, record.resetModes & 0x01, record.supportFlags & 0x80,
                                             record.resetModes & 0x04, record.resetModes & 0x08,
                                             record.resetModes & 0x02, record.extraFlags & 0x02, record.extraValue,
                                             static_cast<char>(record.passwordMode), quarnText(record.userName));
        slideIn(m_resetPasswordDialog, [this] { m_resetPasswordDialog->clearInput(); });
    } else {
        m_restorePasswordDialog->setDeviceSerial(serial);
        slideIn(m_restorePasswordDialog);
    }
}

void MainWindow::onModifyNetParam()
{
    onCancelButtonClicked();
    const QString password = m_modifyNetParamDialog->getAdminPassword();
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    if (records.size() == 1) {
        const QUARN_DEVICE_INFO_V40 &record = records.first();
        QuarnModifyTaskInfo info;
        info.netParam = m_modifyNetParamDialog->getNetParam();
        info.netParam.passThroughValue = record.passThroughValue;
        info.ip = quarnText(record.ipv4Address);
        info.port = record.port;
        info.mac = quarnText(record.macAddress);
        info.password = password;
        info.serialNo = quarnText(record.serialNumber);
        info.tessioSupported = m_modifyNetParamDialog->isTessioSupported();
        info.tessioEnabled = record.tessioState == 1;
        info.tessioChecked = m_modifyNetParamDialog->isTessioChecked();
        info.verificationCode = m_modifyNetParamDialog->getVerificationCode();
        m_quarnFuncWidget->modifyNetParam(info);
    } else if (records.size() > 1) {
        QString startIp, mask, gateway;
        int port = 0, httpPort = 0;
        m_modifyNetParamDialog->getBatchNetParam(startIp, mask, gateway, port, httpPort);
        m_quarnFuncWidget->modifyNetParam(password, startIp, mask, gateway, port, httpPort,
                                          m_modifyNetParamDialog->isBatchStaticIp());
    }
}

void MainWindow::onActive()
{
    // The panel stays: after the run it offers the reset methods.
    const QString password = m_activeDialog->getPassword();
    bool shown = false;
    bool checked = false;
    QString code;
    m_activeDialog->getTessioInfo(shown, checked, code);
    if (shown && checked)
        m_quarnFuncWidget->activeDeviceAndSetTessio(password, kTessioOn, code);
    else
        m_quarnFuncWidget->active(password);
}

void MainWindow::onSetGuidAndQuestionWhenActive(bool guid, bool question, bool email)
{
    if (!guid && !question) {
        onCancelButtonClicked();
        return;
    }
    m_activeDialog->raise();
    m_activeDialog->setCurrentPage(1);
    m_activeDialog->setSecurityModes(guid, question, email);
}

void MainWindow::onResetPsw()
{
    onCancelButtonClicked();
}

void MainWindow::onRestorePasswordSucceed()
{
    onCancelButtonClicked();
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_correct.png"),
                                  tr("Restore password succeed."), this);
}

void MainWindow::onRestorePasswordFailed()
{
    onCancelButtonClicked();
    // The reason (wrong code, time-out) goes under the message.
    QString text = tr("Restore password failed.");
    const QString reason = m_restorePasswordDialog->failureText();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/error.png"), text, this);
}

} // namespace CorvexPlugin
