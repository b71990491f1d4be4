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
constexpr uint8_t kTakesReset = 0x40; // supportFlags: reset by key, GUID file or questions

// Tells whether this edition may show the cloud-service switch at all. The settings are read at
// each call, and the two panels that use the result combine it with what the ticked devices
// report, so either side can hide the switch.
bool cloudServiceOffered()
{
    const ConfigureManager *settings = ConfigureManager::instance();
    return !CloudServiceText::isSwitchHidden(settings->getVersionType(), settings->getTranslator());
}

} // namespace

void MainWindow::initDiscoveryPanels()
{
    auto *activate = m_panels.create<ActiveDialog>(PanelRegistry::ActivatePanel);
    auto *network = m_panels.create<ModifyNetParamDialog>(PanelRegistry::NetworkPanel);
    auto *reset = m_panels.create<ResetPasswordDialog>(PanelRegistry::ResetPanel);
    auto *restore = m_panels.create<RestorePasswordDialog>(PanelRegistry::RestorePanel);

    // The network panel has a cancel signal of its own, so it is connected here and not through
    // connectPanelClosing.
    CORVEX_CHECK_CONNECT(
        connect(network, &ModifyNetParamDialog::signalCancelModifyNetParam, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(network, &ModifyNetParamDialog::signalModifyNetParam, this, &MainWindow::onModifyNetParam));
    connectPanelClosing(activate);
    CORVEX_CHECK_CONNECT(connect(activate, &ActiveDialog::signalsActive, this, &MainWindow::onActive));
    CORVEX_CHECK_CONNECT(connect(m_quarnFuncWidget, &QuarnFuncWidget::signalSetGuidAndQuestionWhenActive, this,
                                 &MainWindow::onSetGuidAndQuestionWhenActive));
    // The folder and password arrive as signal arguments, so the panel can be closed before the
    // export starts without losing them. The discovery page is the context object, which ends the
    // connection when the page is deleted.
    CORVEX_CHECK_CONNECT(connect(activate, &ActiveDialog::signalExportGuiFile, m_quarnFuncWidget,
                                 [this](const QString &folder, const QString &password) {
                                     onCancelButtonClicked();
                                     m_quarnFuncWidget->exportGuidFiles(folder, password);
                                 }));
    CORVEX_CHECK_CONNECT(connect(activate, &ActiveDialog::signalSetQuestions, m_quarnFuncWidget,
                                 [this](const QVector<QuestionInfo> &questions, const QString &password) {
                                     onCancelButtonClicked();
                                     m_quarnFuncWidget->setSecurityQuestions(questions, password);
                                 }));
    connectPanelClosing(reset);
    CORVEX_CHECK_CONNECT(connect(reset, &ResetPasswordDialog::signalResetPsw, this, &MainWindow::onResetPsw));
    connectPanelClosing(restore);
    CORVEX_CHECK_CONNECT(connect(restore, &RestorePasswordDialog::signalRestorePasswordSuccess, this,
                                 &MainWindow::onRestorePasswordSucceed));
    CORVEX_CHECK_CONNECT(connect(restore, &RestorePasswordDialog::signalRestorePasswordFailed, this,
                                 &MainWindow::onRestorePasswordFailed));

    // The question about hidden ticks comes before the cover goes up, so a refusal leaves the
    // window as it was.
    registerQuarnCommand(QuarnOperateType::ModifyNetwork, [this] {
        if (confirmTickedDevices())
            showModifyNetParamPanel();
    });
    registerQuarnCommand(QuarnOperateType::Active, [this] {
        if (confirmTickedDevices())
            showActivePanel();
    });
    // Asks nothing about ticks, because the reset works on the current device and not on the
    // ticked ones.
    registerQuarnCommand(QuarnOperateType::ResetPassword, [this] { showResetPanel(); });
}

void MainWindow::showModifyNetParamPanel()
{
    setCoverVisible(true);
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    QVector<QUARN_DEVICE_INFO> devices;
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        QUARN_DEVICE_INFO device;
        // Copies the leading part of the V40 record into the shorter form the panel takes. This
        // relies on both structures being plain data and on the V40 one starting with the same
        // fields in the same layout; a change to either layout would break it without a compile
        // error.
        std::memcpy(&device, &record, sizeof(device));
        devices.append(device);
    }
    auto *network = panel<ModifyNetParamDialog>(PanelRegistry::NetworkPanel);
    network->setDeviceList(devices);
    // One device that offers the cloud service and tells its state; a state it does not tell counts as no offer,
    // so the switch never shows what an earlier device said.
    const bool offered = cloudServiceOffered() && records.size() == 1 && records.first().tessioSupported == 1
        && (records.first().tessioState == 1 || records.first().tessioState == 2);
    if (offered) {
        const QUARN_DEVICE_INFO_V40 &record = records.first();
        // State 1 is passed as on and state 2 as off, and a code mode other than 1 becomes 0. A
        // device with state 2 and mode 1 therefore gives (true, false, 1).
        network->setTessioState(true, record.tessioState == 1, record.verificationCodeMode == 1 ? 1 : 0);
    } else {
        network->setTessioState(false, false, 0);
    }
    slideIn(network);
}

void MainWindow::showActivePanel()
{
    setCoverVisible(true);
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    // Starts out false when nothing is ticked; the loop would not run then, and a plain true would
    // offer the switch for no device.
    bool allSupported = !records.isEmpty();
    int on = 0;
    for (const QUARN_DEVICE_INFO_V40 &record : records) {
        allSupported = allSupported && record.tessioSupported == 1;
        on += record.tessioState == 1;
    }
    // The switch can show only one state, so the devices have to agree. With three ticked, a count
    // of 0 or 3 is uniform, while 1 or 2 hides the switch. Unlike in the network panel, every
    // state other than 1 counts as off here.
    const bool uniform = on == 0 || on == records.size();
    const bool shown = cloudServiceOffered() && allSupported && uniform;
    auto *activate = panel<ActiveDialog>(PanelRegistry::ActivatePanel);
    activate->setTessioVisible(shown, shown && on > 0);
    // The panel is reused and may still be on page 1, where onSetGuidAndQuestionWhenActive leaves
    // it after a run.
    activate->setCurrentPage(0);
    slideIn(activate);
}

void MainWindow::showResetPanel()
{
    setCoverVisible(true);
    const QUARN_DEVICE_INFO_V40 record = m_quarnFuncWidget->getCurrentDevice();
    const QByteArray serial = quarnSerial(record);
    // Devices that take the reset by key, GUID file or questions; the others restore the default password.
    if (record.supportFlags & kTakesReset) {
        auto *reset = panel<ResetPasswordDialog>(PanelRegistry::ResetPanel);
        // The order of the flags follows the parameters of setDeviceInfo, not the bits, and two of
        // them come from supportFlags and extraFlags instead of resetModes. With resetModes 0x05
        // the arguments masked with 0x01 and 0x04 are nonzero, and those masked with 0x08 and 0x02
        // are zero.
        reset->setDeviceInfo(serial, record.resetModes & 0x01, record.supportFlags & 0x80, record.resetModes & 0x04,
                             record.resetModes & 0x08, record.resetModes & 0x02, record.extraFlags & 0x02,
                             record.extraValue, static_cast<char>(record.passwordMode), quarnText(record.userName));
        // The same panel serves every device, so what was typed for the last one is cleared at
        // each opening.
        slideIn(reset, [reset] { reset->clearInput(); });
    } else {
        auto *restore = panel<RestorePasswordDialog>(PanelRegistry::RestorePanel);
        restore->setDeviceSerial(serial);
        slideIn(restore);
    }
}

void MainWindow::onModifyNetParam()
{
    // Closing only slides the panel out. It stays in the registry, so its fields can still be read
    // below.
    onCancelButtonClicked();
    auto *network = panel<ModifyNetParamDialog>(PanelRegistry::NetworkPanel);
    const QString password = network->getAdminPassword();
    // The ticks are read afresh at confirmation, and their number picks the path: one device gets
    // its own task, several go through the batch call, and with none nothing is sent.
    const QVector<QUARN_DEVICE_INFO_V40> records = m_quarnFuncWidget->getCheckedDevices();
    if (records.size() == 1) {
        const QUARN_DEVICE_INFO_V40 &record = records.first();
        QuarnModifyTaskInfo info = QuarnModifyTaskInfo::forDevice(record);
        info.netParam = network->getNetParam();
        // The line above replaces netParam as a whole, so the record's own value has to be put
        // back after it; set earlier, it would be overwritten.
        info.netParam.passThroughValue = record.passThroughValue;
        info.password = password;
        info.tessioSupported = network->isTessioSupported();
        info.tessioChecked = network->isTessioChecked();
        info.verificationCode = network->getVerificationCode();
        m_quarnFuncWidget->modifyNetParam(info);
    } else if (records.size() > 1) {
        QString startIp, mask, gateway;
        int port = 0, httpPort = 0;
        network->getBatchNetParam(startIp, mask, gateway, port, httpPort);
        // No cloud-service values go along, which matches showModifyNetParamPanel: it offers the
        // switch for a single device only.
        m_quarnFuncWidget->modifyNetParam(password, startIp, mask, gateway, port, httpPort, network->isBatchStaticIp());
    }
}

void MainWindow::onActive()
{
    // The panel stays: after the run it offers the reset methods.
    auto *activate = panel<ActiveDialog>(PanelRegistry::ActivatePanel);
    const QString password = activate->getPassword();
    bool shown = false;
    bool checked = false;
    QString code;
    activate->getTessioInfo(shown, checked, code);
    // The switch has to be both shown and ticked, so a tick on a hidden switch does not choose the
    // cloud-service path.
    if (shown && checked)
        m_quarnFuncWidget->activeDeviceAndSetTessio(password, kTessioOn, code);
    else
        m_quarnFuncWidget->active(password);
}

void MainWindow::onSetGuidAndQuestionWhenActive(bool guid, bool question, bool email)
{
    // Page 1 needs the GUID file or the questions. The email flag alone does not keep the panel
    // open: (false, false, true) closes it.
    if (!guid && !question) {
        onCancelButtonClicked();
        return;
    }
    auto *activate = panel<ActiveDialog>(PanelRegistry::ActivatePanel);
    activate->raise();
    activate->setCurrentPage(1);
    activate->setSecurityModes(guid, question, email);
}

void MainWindow::onResetPsw()
{
    // The window only closes the panel here and starts no operation on the discovery page.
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
    // The panel still exists after closing, so its reason can be read now. An empty reason leaves
    // the message at one line.
    const QString reason = panel<RestorePasswordDialog>(PanelRegistry::RestorePanel)->failureText();
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/error.png"), text, this);
}

} // namespace CorvexPlugin
