/*
 * Runs a settings panel of four tabs where each row is sent by its own button. A click raises that
 * row's flag in a set of fresh structs, and signalFlagClicked hands them to onOkButtonClicked(),
 * which reads the open tab into its member struct and then emits signalAcsParamConfig. The emitted
 * structs carry the flags, while the values read from the form stay in the member structs. Input
 * that is refused shows a tip and stops the chain before anything is emitted.
 */
#include "ui/BaseWidget/AcsParaCorvex/AcsParamConfig.h"

#include "ui_AcsParamConfig.h"

#include "ui/BaseWidget/AcsParaCorvex/ParamPanelTools.h"

#include "kalui/ShareTools.h"

#include <QEvent>
#include <QRegularExpression>

#include <climits>

namespace CorvexPlugin {

namespace {

// One table row: a button and the pointer to the flag member that its click raises.
template <typename Record>
using FlagRow = ParamPanelTools::FlagRow<Record>;

} // namespace

AcsParamConfig::AcsParamConfig(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::AcsParamConfigUI)
{
    // Must come first: initForm(), the event filters and connectButtons() all work on widgets
    // created here.
    ui->setupUi(contentWidget());
    setTitle(tr("DeviceParametersSettings"));
    initForm();
    installEventFilter(this);
    // Lets eventFilter() see clicks and focus changes on the password field, the one widget it
    // treats specially.
    ui->superPwdLineEdit->installEventFilter(this);
    connectButtons();
}

AcsParamConfig::~AcsParamConfig()
{
    // The generated ui class is not a QObject, so no parent deletes it. The widgets it points to
    // belong to the Qt parent chain.
    delete ui;
}

// Check boxes, number fields and sliders start from the member structs, which still hold their
// initial values when the constructor calls this. The lists do not follow those structs; where a
// start index is set, it is a fixed position.
void AcsParamConfig::initForm()
{
    // The shared confirm button has no role here, because each row is sent by its own button.
    setConfirmButtonVisible(false);
    ui->tabWidget->setCurrentIndex(0);

    const struAcsDevCfgInfo &dev = m_acsDevCfgInfo;
    ui->VoicePromptCheckBox->setChecked(dev.voicePrompt);
    ui->snapPicCheckBox->setChecked(dev.uploadCapPic);
    ui->SaveSnapPicCheckBox->setChecked(dev.saveCapPic);
    // Each option pairs a translated caption with an untranslated value, so the value is the same
    // in every language.
    ParamPanelTools::addOptions(ui->FaceReModeComboBox,
                                {{tr("NormalMode"), "normalMode"}, {tr("TheDepthOfThePattern"), "deepMode"}});
    ui->FaceReModeComboBox->setCurrentIndex(0);
    ui->snapPicCheckBox_2->setChecked(dev.nfcEnabled);
    ui->M1CardCheckBox->setChecked(dev.m1CardEnabled);
    ui->EMEnableCheckBox->setChecked(dev.emCardEnabled);
    for (kalui::ComboBox *box : {ui->magneticComboBox, ui->btnTypeComboBox})
        ParamPanelTools::addOptions(box, {{tr("AlwaysOpen"), "alwaysOpen"}, {tr("AlwaysClose"), "alwaysClose"}});
    ui->DoorLockedTimelineEdit->setText(QString::number(dev.openDuration));
    ui->TheDoorOpenOvertimeAlarmlineEdit->setText(QString::number(dev.magneticAlarmTimeout));
    ui->superPwdLineEdit->setText(dev.superPassword);
    ui->superPwdLineEdit->setEchoMode(QLineEdit::Password);
    ui->superPwdLineEdit->setPlaceholderText(tr("PasswordLengthIs%1-%2").arg(4).arg(8));
    // The validator blocks characters that can never match, but an unfinished text such as "ab1"
    // stays in the field. That is why readDeviceTab() checks the length again.
    ui->superPwdLineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("^[a-zA-Z0-9]{4,8}$"), ui->superPwdLineEdit));
    ui->EnableSectorCheckBox->setChecked(dev.sectorCheckEnabled);
    ui->SectorlineEdit->setText(QString::number(dev.sectionID));

    ui->HumanDeCheckBox->setChecked(m_intelligentCfg.livingBodyDetect);
    // Captions and values do not line up by name: "High" stands for "middle", and "Highest" for
    // "high".
    ParamPanelTools::addOptions(ui->SafeLevelOfHuComboBox,
                                {{tr("Common"), "low"}, {tr("High"), "middle"}, {tr("Highest"), "high"}});
    ui->SafeLevelOfHuComboBox->setCurrentIndex(0);
    // The values mix numbers with the text "auto"; readIntelligentTab() reads whichever is chosen
    // through optionText().
    ParamPanelTools::addOptions(
        ui->DetectionDistanceComboBox,
        {{tr("0.5"), 0.5}, {tr("1.0"), 1.0}, {tr("1.5"), 1.5}, {tr("2.0"), 2.0}, {tr("Auto"), "auto"}});
    ui->DetectionDistanceComboBox->setCurrentIndex(0);
    ParamPanelTools::addOptions(ui->EnvironModeComboBox, {{tr("Mode1"), "indoor"}, {tr("Others"), "other"}});
    ui->EnvironModeComboBox->setCurrentIndex(0);
    // readIntelligentTab() takes the slider values without a range check of its own, so the limits
    // given here are the ones that count.
    ParamPanelTools::setSlider(ui->ContinuousRecgInter_Slider, 1, 10, m_intelligentCfg.faceRecogizeInterval);
    ParamPanelTools::setSlider(ui->UpandDownElevationSlider, 0, 90, m_intelligentCfg.pitch);
    ParamPanelTools::setSlider(ui->LeftandRightHorSlider, 0, 90, m_intelligentCfg.yaw);
    ParamPanelTools::setSlider(ui->Face1ValueSlider, 0, 100, m_intelligentCfg.faceMatchThreshold1);
    ParamPanelTools::setSlider(ui->FaceNValueSlider, 0, 100, m_intelligentCfg.faceMatchThresholdN);
    ParamPanelTools::setSlider(ui->EnviProtectionModeSlider, 0, 8, m_intelligentCfg.changeThreshold);
    ParamPanelTools::setSlider(ui->Envir1ValueSlider, 0, 100, m_intelligentCfg.ecoFaceMatchThreshold1);
    ParamPanelTools::setSlider(ui->EnvirNValueSlider, 0, 100, m_intelligentCfg.ecoFaceMatchThresholdN);

    const QVector<QPair<QString, QVariant>> unitTypes = {{tr("DoorStation"), "outdoor"},
                                                         {tr("OuterDoorStation"), "fence"},
                                                         {tr("TheDoorbellMachine"), "doorbell"},
                                                         {tr("MasterStation"), "manage"},
                                                         {tr("Access"), "acs"},
                                                         {tr("DoorStationVSerie"), "villa"},
                                                         {tr("Doorphone"), "confirm"}};
    // Both lists must hold the same entries in the same order, because DevTypeComboBox copies the
    // other one by index alone: picking index 2, "doorbell", in one selects index 2 in the other.
    ParamPanelTools::addOptions(ui->IssueNumComboBox, unitTypes);
    ParamPanelTools::addOptions(ui->DevTypeComboBox, unitTypes);
    ui->IssueNumComboBox->setCurrentIndex(0);
    ui->IssueNumLineEdit->setText(QString::number(m_interComCfg.periodNumber));
    ui->BulidingNumLineEdit->setText(QString::number(m_interComCfg.buildingNumber));
    ui->UnitNunlineEdit->setText(QString::number(m_interComCfg.unitNumber));
    ui->LayerNumlineEdit->setText(QString::number(m_interComCfg.floorNumber));
    ui->NumberlineEdit->setText(QString::number(m_interComCfg.deviceIndex));
    // Disabling stops the user from changing this list, while setCurrentIndex() in code still
    // works. The first match is made by hand because the connection that keeps the two in step is
    // made only further down.
    ui->DevTypeComboBox->setEnabled(false);
    ui->DevTypeComboBox->setCurrentIndex(ui->IssueNumComboBox->currentIndex());
    ui->SipIplineEdit->setText(m_interComCfg.sipServerAddress);
    ui->ManagerIplineEdit->setText(m_interComCfg.manageAddress);
    // currentIndexChanged is overloaded in Qt 5, so the int version has to be named.
    connect(ui->IssueNumComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AcsParamConfig::onInterComCfgChanged);

    ParamPanelTools::addOptions(ui->wideDyna_combox,
                                {{tr("OpenCUMN5SS7"), "open"}, {tr("Close"), "close"}, {tr("Auto"), "auto"}});
    // The start index counts into the list just above: 2 is "auto" here, and 1 is "on" for the
    // light mode below. Reordering a list therefore changes its default.
    ui->wideDyna_combox->setCurrentIndex(2);
    ParamPanelTools::addOptions(ui->LightMode_ComboBox, {{tr("Off"), "off"}, {tr("On"), "on"}, {tr("Auto"), "auto"}});
    ui->LightMode_ComboBox->setCurrentIndex(1);
    ParamPanelTools::setSlider(ui->brightnessSlider, 0, 100, m_imageCfg.brightnessLimit);

    ui->m_frameTip->hide();
}

// Row buttons are found by object name, so a new one must end in "Btn" to be connected. It also
// needs a line in the tables of onFlagBtnClicked(), or its click raises no flag.
void AcsParamConfig::connectButtons()
{
    const QList<QAbstractButton *> buttons = ui->tabWidget->findChildren<QAbstractButton *>(QRegularExpression("Btn$"));
    for (QAbstractButton *button : buttons)
        CORVEX_CHECK_CONNECT(connect(button, &QAbstractButton::clicked, this, &AcsParamConfig::onFlagBtnClicked));
    // A direct connection runs the slot inside the emit, so the panel is read before
    // onFlagBtnClicked() returns. The struct arguments also need no meta-type registration, which
    // a queued connection would require.
    CORVEX_CHECK_CONNECT(connect(this, &AcsParamConfig::signalFlagClicked, this, &AcsParamConfig::onOkButtonClicked,
                                 Qt::DirectConnection));
}

// Starts from new structs on each click, so a flag from an earlier click cannot linger. Each
// button stands in just one of the four tables: SectorBtn, for example, raises sectionIDFlag and
// leaves the other three structs as they were created.
void AcsParamConfig::onFlagBtnClicked()
{
    struAcsDevCfgInfo dev;
    struIntelligentCfg intelligent;
    struInterComCfg interCom;
    struImageCfg image;
    // Names the clicked button only while a signal is calling this slot; after a plain call it is
    // null.
    const QObject *clicked = sender();
    const FlagRow<struAcsDevCfgInfo> devRows[] = {
        {ui->VoicePromptBtn, &struAcsDevCfgInfo::voicePromptFlag},
        {ui->snapPicBtn, &struAcsDevCfgInfo::uploadCapPicFlag},
        {ui->saveSnapPicBtn, &struAcsDevCfgInfo::saveCapPicFlag},
        {ui->faceReModeBtn, &struAcsDevCfgInfo::faceRecognizeModeFlag},
        {ui->NFCEnableBtn, &struAcsDevCfgInfo::nfcEnabledFlag},
        {ui->M1CardBtn, &struAcsDevCfgInfo::m1CardEnabledFlag},
        {ui->EMEnableBtn, &struAcsDevCfgInfo::emCardEnabledFlag},
        {ui->magneticBtn, &struAcsDevCfgInfo::magneticTypeFlag},
        {ui->btnTypeBtn, &struAcsDevCfgInfo::openButtonTypeFlag},
        {ui->DoorLockedTimeBtn, &struAcsDevCfgInfo::openDurationFlag},
        {ui->TheDoorOpenOvertimeAlarmBtn, &struAcsDevCfgInfo::magneticAlarmTimeoutFlag},
        {ui->superPwdBtn, &struAcsDevCfgInfo::superPasswordFlag},
        {ui->EnableSectorBtn, &struAcsDevCfgInfo::sectorCheckEnabledFlag},
        {ui->SectorBtn, &struAcsDevCfgInfo::sectionIDFlag}};
    const FlagRow<struIntelligentCfg> intelligentRows[] = {
        {ui->HumanDeBtn, &struIntelligentCfg::livingBodyDetectFlag},
        {ui->SafeLevelOfHuBtn, &struIntelligentCfg::liveDetLevelSetFlag},
        {ui->DetectionDistanceBtn, &struIntelligentCfg::maxDistanceFlag},
        {ui->EnvironModeBtn, &struIntelligentCfg::envirModeFlag},
        {ui->ContinuousRecgInterBtn, &struIntelligentCfg::faceRecogizeIntervalFlag},
        {ui->UpandDownElevationBtn, &struIntelligentCfg::pitchFlag},
        {ui->LeftandRightHorBtn, &struIntelligentCfg::yawFlag},
        {ui->Face1ValueBtn, &struIntelligentCfg::faceMatchThreshold1Flag},
        {ui->FaceNValueBtn, &struIntelligentCfg::faceMatchThresholdNFlag},
        {ui->EnviProtectionModeBtn, &struIntelligentCfg::changeThresholdFlag},
        {ui->Envir1ValueBtn, &struIntelligentCfg::ecoFaceMatchThreshold1Flag},
        {ui->EnvirNValueBtn, &struIntelligentCfg::ecoFaceMatchThresholdNFlag}};
    const FlagRow<struInterComCfg> interComRows[] = {{ui->IssueNumTypeBtn, &struInterComCfg::unitTypeFlag},
                                                     {ui->IssueNumBtn, &struInterComCfg::periodNumberFlag},
                                                     {ui->BulidingNumBtn, &struInterComCfg::buildingNumberFlag},
                                                     {ui->UnitNunBtn, &struInterComCfg::unitNumberFlag},
                                                     {ui->LayerNumBtn, &struInterComCfg::floorNumberFlag},
                                                     {ui->NumberBtn, &struInterComCfg::deviceIndexFlag},
                                                     {ui->SipIpBtn, &struInterComCfg::sipServerAddressFlag},
                                                     {ui->ManagerIpBtn, &struInterComCfg::manageAddressFlag}};
    const FlagRow<struImageCfg> imageRows[] = {{ui->wideDynaBtn, &struImageCfg::wdrModeFlag},
                                               {ui->LightModeBtn, &struImageCfg::supplementLightModeFlag},
                                               {ui->brightnessBtn, &struImageCfg::brightnessLimitFlag}};
    // The tables have different record types, so each is searched by its own call, and the call
    // whose table holds the button sets the flag.
    ParamPanelTools::raiseClicked(devRows, clicked, dev);
    ParamPanelTools::raiseClicked(intelligentRows, clicked, intelligent);
    ParamPanelTools::raiseClicked(interComRows, clicked, interCom);
    ParamPanelTools::raiseClicked(imageRows, clicked, image);
    emit signalFlagClicked(dev, intelligent, interCom, image);
}

// A failed read returns early, so nothing is emitted and the tip giving the reason stays on
// screen. The tab index goes out with the flags and tells the receiver which struct was refreshed.
void AcsParamConfig::onOkButtonClicked(struAcsDevCfgInfo devFlags, struIntelligentCfg intelligentFlags,
                                       struInterComCfg interComFlags, struImageCfg imageFlags)
{
    const int index = ui->tabWidget->currentIndex();
    // The case numbers are tab positions, so reordering the tabs in the form means changing them
    // here too.
    switch (index) {
    case 0:
        if (!readDeviceTab(devFlags))
            return;
        break;
    case 1:
        readIntelligentTab(intelligentFlags);
        break;
    case 2:
        if (!readInterComTab(interComFlags))
            return;
        break;
    case 3:
        readImageTab(imageFlags);
        break;
    default:
        break;
    }
    // Removes a tip left by an earlier refused click, or by a bad number in a row that is not
    // being sent.
    ui->m_frameTip->hide();
    emit signalAcsParamConfig(index, devFlags, intelligentFlags, interComFlags, imageFlags);
}

// Empties both copies. Clearing the field alone would leave the password that readDeviceTab()
// stored in the member struct until the next read.
void AcsParamConfig::clearSuperPassword()
{
    ui->superPwdLineEdit->clear();
    m_acsDevCfgInfo.superPassword.clear();
}

// Reads the whole tab although one row is sent; the flags tell which. The member struct is
// overwritten before the checks, so after a false return it already holds the refused input.
bool AcsParamConfig::readDeviceTab(const struAcsDevCfgInfo &flags)
{
    struAcsDevCfgInfo &dev = m_acsDevCfgInfo;
    dev = flags; // the clicked flag alone; every value is read below
    dev.voicePrompt = ui->VoicePromptCheckBox->isChecked();
    dev.uploadCapPic = ui->snapPicCheckBox->isChecked();
    dev.saveCapPic = ui->SaveSnapPicCheckBox->isChecked();
    dev.faceRecognizeMode = ParamPanelTools::optionText(ui->FaceReModeComboBox);
    dev.nfcEnabled = ui->snapPicCheckBox_2->isChecked();
    dev.m1CardEnabled = ui->M1CardCheckBox->isChecked();
    dev.emCardEnabled = ui->EMEnableCheckBox->isChecked();
    dev.magneticType = ParamPanelTools::optionText(ui->magneticComboBox);
    dev.openButtonType = ParamPanelTools::optionText(ui->btnTypeComboBox);
    dev.superPassword = ui->superPwdLineEdit->text().trimmed();
    dev.sectorCheckEnabled = ui->EnableSectorCheckBox->isChecked();
    // Empty is accepted. Otherwise the trimmed length must be 4 to 8, whichever row was clicked:
    // "ab1" is refused, "ab12" passes.
    if (!dev.superPassword.isEmpty() && (dev.superPassword.size() < 4 || dev.superPassword.size() > 8)) {
        showTip(tr("PasswordLengthIs%1-%2").arg(4).arg(8));
        return false;
    }
    // Only the row being sent must hold a number; the others are not sent.
    const struct
    {
        QLineEdit *edit;
        int high;
        // Refers to the field inside m_acsDevCfgInfo, so a number that is read lands there without
        // a further copy.
        int &value;
        bool flag;
    } numbers[] = {
        {ui->DoorLockedTimelineEdit, MaxDoorSeconds, dev.openDuration, dev.openDurationFlag},
        {ui->TheDoorOpenOvertimeAlarmlineEdit, MaxDoorSeconds, dev.magneticAlarmTimeout, dev.magneticAlarmTimeoutFlag},
        {ui->SectorlineEdit, INT_MAX, dev.sectionID, dev.sectionIDFlag}};
    for (const auto &number : numbers) {
        // Each number is read before its flag is tested, so valid values are stored for rows that
        // are not sent as well. With "abc" in the sector field and a click on DoorLockedTimeBtn,
        // readNumber() shows its tip, the loop goes on, and onOkButtonClicked() hides the tip
        // again. With a click on SectorBtn the same text stops the send.
        if (!readNumber(number.edit, 0, number.high, number.value) && number.flag)
            return false;
    }
    return true;
}

// Returns nothing because it has nothing to refuse: check boxes, lists and sliders allow no free
// text.
void AcsParamConfig::readIntelligentTab(const struIntelligentCfg &flags)
{
    struIntelligentCfg &c = m_intelligentCfg;
    c = flags; // the clicked flag alone; every value is read below
    c.livingBodyDetect = ui->HumanDeCheckBox->isChecked();
    c.liveDetLevelSet = ParamPanelTools::optionText(ui->SafeLevelOfHuComboBox);
    c.maxDistance = ParamPanelTools::optionText(ui->DetectionDistanceComboBox);
    c.envirMode = ParamPanelTools::optionText(ui->EnvironModeComboBox);
    c.faceRecogizeInterval = ui->ContinuousRecgInter_Slider->GetValue();
    c.pitch = ui->UpandDownElevationSlider->GetValue();
    c.yaw = ui->LeftandRightHorSlider->GetValue();
    c.faceMatchThreshold1 = ui->Face1ValueSlider->GetValue();
    c.faceMatchThresholdN = ui->FaceNValueSlider->GetValue();
    c.changeThreshold = ui->EnviProtectionModeSlider->GetValue();
    c.ecoFaceMatchThreshold1 = ui->Envir1ValueSlider->GetValue();
    c.ecoFaceMatchThresholdN = ui->EnvirNValueSlider->GetValue();
}

// The two address texts are trimmed and stored as typed. A refusal comes only from the number
// whose own flag is raised.
bool AcsParamConfig::readInterComTab(const struInterComCfg &flags)
{
    struInterComCfg &c = m_interComCfg;
    c = flags; // the clicked flag alone; every value is read below
    c.unitType = ParamPanelTools::optionText(ui->IssueNumComboBox);
    // Comes from the disabled list that mirrors IssueNumComboBox, so it matches unitType.
    c.relatedUnitType = ParamPanelTools::optionText(ui->DevTypeComboBox);
    c.sipServerAddress = ui->SipIplineEdit->text().trimmed();
    c.manageAddress = ui->ManagerIplineEdit->text().trimmed();
    const struct
    {
        QLineEdit *edit;
        int &value;
        bool flag;
    } numbers[] = {{ui->IssueNumLineEdit, c.periodNumber, c.periodNumberFlag},
                   {ui->BulidingNumLineEdit, c.buildingNumber, c.buildingNumberFlag},
                   {ui->UnitNunlineEdit, c.unitNumber, c.unitNumberFlag},
                   {ui->LayerNumlineEdit, c.floorNumber, c.floorNumberFlag},
                   {ui->NumberlineEdit, c.deviceIndex, c.deviceIndexFlag}};
    for (const auto &number : numbers) {
        // Same rule as in readDeviceTab(): an unreadable floor number does not hold back a click
        // on UnitNunBtn, but it does stop one on LayerNumBtn.
        if (!readNumber(number.edit, 0, INT_MAX, number.value) && number.flag)
            return false;
    }
    return true;
}

void AcsParamConfig::readImageTab(const struImageCfg &flags)
{
    m_imageCfg = flags; // the clicked flag alone; every value is read below
    m_imageCfg.wdrMode = ParamPanelTools::optionText(ui->wideDyna_combox);
    m_imageCfg.supplementLightMode = ParamPanelTools::optionText(ui->LightMode_ComboBox);
    m_imageCfg.brightnessLimit = ui->brightnessSlider->GetValue();
}

// Adds the tip to the shared number reader and leaves it to the caller whether a failure matters.
bool AcsParamConfig::readNumber(QLineEdit *edit, int low, int high, int &value)
{
    if (ParamPanelTools::readNumber(edit, low, high, value))
        return true;
    // The first arg() fills %1 and the second %2, so limits of 0 and INT_MAX end the untranslated
    // text in "0-2147483647".
    showTip(tr("NumberRange%1-%2").arg(low).arg(high));
    return false;
}

// One tip serves all tabs. It stays until a click is accepted or the password field is clicked or
// gets focus.
void AcsParamConfig::showTip(const QString &text)
{
    ui->m_frameTip->setText(text);
    ui->m_frameTip->show();
}

void AcsParamConfig::onInterComCfgChanged(int index)
{
    ui->DevTypeComboBox->setCurrentIndex(index);
}

// Clicking or entering the password field empties it, so a hidden password is retyped in full
// instead of being edited unseen. A click into a half-typed password clears that too. The member
// struct keeps its copy until the next read.
bool AcsParamConfig::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->superPwdLineEdit
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)) {
        ui->superPwdLineEdit->clear();
        ui->m_frameTip->hide();
    }
    // The event is passed on, not swallowed, so the field still gets its cursor and focus.
    return BaseWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
