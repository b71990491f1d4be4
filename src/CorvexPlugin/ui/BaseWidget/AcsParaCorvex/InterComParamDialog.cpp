/*
 * Fills a tabbed form from five settings records and turns a click on a row's button into one
 * outgoing setting. onFlagBtnClicked builds five fresh flag records and emits
 * signalInterComFlagClicked; onOkButtonClicked gets them within the same call, replaces the
 * current tab's record, reads the controls into it and emits signalInterComParmConfig. The emitted
 * records bring the flags but not the values read from the form, which a receiver takes from the
 * getters. A number out of range in the row being sent ends the run before that last signal.
 */
#include "ui/BaseWidget/AcsParaCorvex/InterComParamDialog.h"

#include "ui_InterComParamDialog.h"

#include "ui/BaseWidget/AcsParaCorvex/ParamPanelTools.h"

#include "kalui/IntValidator.h"
#include "kalui/ShareTools.h"

#include <QRegularExpression>

#include <climits>

namespace CorvexPlugin {

namespace {

template <typename Record>
using FlagRow = ParamPanelTools::FlagRow<Record>;

} // namespace

InterComParamDialog::InterComParamDialog(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::InterComParamConfigUI)
{
    // Every later step reaches widgets through ui, so setupUi has to come first.
    ui->setupUi(contentWidget());
    setTitle(tr("DeviceParametersSettings"));
    initForm();
    connectSignals();
    // The combo boxes were filled before their signals were connected, so neither mode handler has
    // run yet. Calling both here gives the dependent rows their first visibility.
    onWDRModeChanged();
    onLightModeChanged();
}

InterComParamDialog::~InterComParamDialog()
{
    // Frees only the generated struct of widget pointers; the widgets themselves belong to their
    // Qt parents.
    delete ui;
}

// Shows the values the records were constructed with. The combo boxes only receive their entries
// here; no entry is picked from a record.
void InterComParamDialog::initForm()
{
    setConfirmButtonVisible(false);
    ui->tabWidget->setCurrentIndex(0);
    ui->m_frameTip->hide();

    ui->PlatformAccesModeComboBox->AddItem("Korrin", "Korrin", "Korrin");
    ui->EnabelCheckBox->setChecked(m_platformAccessCfg.enabled);
    ui->ServerAdrlineEdit->setText(m_platformAccessCfg.hostName);
    // This label and field stay hidden, and no read function uses them. The similarly named
    // RegisterStatuslineEdit_2 is a different field, holding the door's open duration.
    ui->snapPicLabel_19->hide();
    ui->RegisterStatuslineEdit->hide();
    ui->VeriSecretLineEdit->setText(m_platformAccessCfg.verificationCode);
    ui->VeriSecretLineEdit->setEchoMode(QLineEdit::Password);

    const struInterComDisplayCfg &d = m_interComDisplayCfg;
    // Each entry pairs translated text with a fixed value such as "50hz". Only the fixed value
    // reaches the record, so changing a translation cannot change what is stored.
    ParamPanelTools::addOptions(ui->SystemComboBox, {{tr("PSystem"), "50hz"}, {tr("NSystem"), "60hz"}});
    ParamPanelTools::addOptions(ui->WDRComboBox, {{tr("OpenCUMN5SS7"), "open"}, {tr("Close"), "close"}});
    ParamPanelTools::setSlider(ui->WDRLevel_Slider, 0, 100, d.wdrLevel);
    ParamPanelTools::setSlider(ui->Brightness_Slider, 0, 100, d.brightnessLevel);
    ParamPanelTools::setSlider(ui->ContrastRatio_Slider, 0, 100, d.contrastLevel);
    ParamPanelTools::setSlider(ui->Saturation_Slider, 0, 100, d.saturationLevel);
    ParamPanelTools::setSlider(ui->Sharpness_Slider, 0, 100, d.sharpnessLevel);
    ParamPanelTools::addOptions(ui->FileLightModeComboBox, {{tr("Timing"), "schedule"}, {tr("Auto"), "auto"}});
    ParamPanelTools::setSlider(ui->DaytimeBrightnessSlider, 0, 100, d.brightnessLimit);
    ParamPanelTools::setSlider(ui->NightBrightnessSlider, 0, 100, d.unscheduledBrightness);
    ui->DaytimeEdit->setTime(d.beginTime);
    ui->NighttimeEdit->setTime(d.endTime);

    ui->MobileDetectCheckBox->setChecked(m_mobileDetectionCfg.enabled);
    ParamPanelTools::setSlider(ui->SensitivitySlider, 0, 100, m_mobileDetectionCfg.sensitivityLevel);

    ui->DoorNamelineEdit->setText(m_doorAndLayCfg.doorName);
    ui->RegisterStatuslineEdit_2->setText(QString::number(m_doorAndLayCfg.openDuration));
    ui->CardparamEncryCheckBox->setChecked(m_doorAndLayCfg.sectorCheckEnabled);

    const struInterComIntellCfg &i = m_interComIntellCfg;
    ui->HumanDeteCheckBox->setChecked(i.livingBodyDetect);
    ParamPanelTools::addOptions(ui->detectionLevelComboBox,
                                {{tr("Low"), "low"}, {tr("Medium"), "middle"}, {tr("High"), "high"}});
    ParamPanelTools::addOptions(ui->FaceDeteModeComboBox, {{tr("Mode1"), "indoor"}, {tr("Others"), "other"}});
    // Field, lowest and highest allowed number, and starting value. readIntellTab repeats the same
    // limits when it checks the text on sending, so a range has to be changed in both places.
    const struct
    {
        QLineEdit *edit;
        int low;
        int high;
        int value;
    } numbers[] = {{ui->Face1NValuelineEdit, 1, 99, i.faceMatchThresholdN},
                   {ui->FaceRecogTimeoutlineEdit, 1, 10, i.faceRecogizeTimeOut},
                   {ui->FaceRecogniIntervallineEdit, 1, 20, i.faceRecogizeInterval},
                   {ui->EnvirModeValuelineEdit, 0, 8, i.changeThreshold},
                   {ui->EnvirMode1NValuelineEdit, 1, 99, i.ecoFaceMatchThresholdN}};
    for (const auto &number : numbers) {
        number.edit->setText(QString::number(number.value));
        number.edit->setValidator(new kalui::IntValidator(number.low, number.high, this));
    }
    ParamPanelTools::setSlider(ui->FaceRecogniDistanceSlider, 20, 60, i.pupilDistanceWidth);
    ui->EnvirModeEnableCheckBox->setChecked(i.eco);
    // These entries store integers, unlike the text values of the other boxes, so readIntellTab
    // takes them with toInt instead of optionText.
    ParamPanelTools::addOptions(ui->SensitivityFingerComboBox, {{tr("Low"), 1}, {tr("Medium"), 2}, {tr("High"), 3}});
}

// Both copies have to go: onOkButtonClicked refills the record from the field on each send from
// the first tab, so a code left in the field would come back.
void InterComParamDialog::clearVerificationCode()
{
    ui->VeriSecretLineEdit->clear();
    m_platformAccessCfg.verificationCode.clear();
}

void InterComParamDialog::connectSignals()
{
    CORVEX_CHECK_CONNECT(
        connect(ui->Restore_PushButton, &QPushButton::clicked, this, &InterComParamDialog::onRestoreParam));
    CORVEX_CHECK_CONNECT(connect(ui->WDRComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &InterComParamDialog::onWDRModeChanged));
    CORVEX_CHECK_CONNECT(connect(ui->FileLightModeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &InterComParamDialog::onLightModeChanged));
    // Picks up every button inside the tabs whose object name ends in "Btn", at any depth. A new
    // row needs a button named that way and an entry in the tables of onFlagBtnClicked; without
    // the entry its click raises no flag. Restore_PushButton does not match the pattern and has
    // its own connection above.
    for (QAbstractButton *button : ui->tabWidget->findChildren<QAbstractButton *>(QRegularExpression("Btn$")))
        CORVEX_CHECK_CONNECT(connect(button, &QAbstractButton::clicked, this, &InterComParamDialog::onFlagBtnClicked));
    // The direct connection runs onOkButtonClicked inside the emit, so the controls are read
    // before the click handler returns.
    CORVEX_CHECK_CONNECT(connect(this, &InterComParamDialog::signalInterComFlagClicked, this,
                                 &InterComParamDialog::onOkButtonClicked, Qt::DirectConnection));
}

// Finds the clicked row by comparing sender() with the button of each table row. The five records
// are created anew for each click, so a flag raised by an earlier click cannot travel with this
// one.
void InterComParamDialog::onFlagBtnClicked()
{
    struPlatformAccessCfg platform;
    struInterComDisplayCfg display;
    struMobileDetectionCfg motion;
    struDoorAndLayCfg door;
    struInterComIntellCfg intell;
    // sender() is only meaningful while a signal is calling this slot. On a plain call it is null
    // and matches no row.
    const QObject *clicked = sender();
    // Each row ties a button to a pointer to the bool member it raises. The record type is part of
    // the row type, so a flag of another record in this table would not compile.
    const FlagRow<struPlatformAccessCfg> platformRows[] = {
        {ui->EnabelBtn, &struPlatformAccessCfg::enabledFlag},
        {ui->ServerAdrBtn, &struPlatformAccessCfg::hostNameFlag},
        {ui->VeriSecretBtn, &struPlatformAccessCfg::verificationCodeFlag}};
    const FlagRow<struInterComDisplayCfg> displayRows[] = {
        {ui->SystemBtn, &struInterComDisplayCfg::powerLineFrequencyModeFlag},
        {ui->WDRBtn, &struInterComDisplayCfg::wdrModeFlag},
        {ui->WDRLevelBtn, &struInterComDisplayCfg::wdrLevelFlag},
        {ui->BrightnessBtn, &struInterComDisplayCfg::brightnessLevelFlag},
        {ui->ContrastRatioBtn, &struInterComDisplayCfg::contrastLevelFlag},
        {ui->SaturationBtn, &struInterComDisplayCfg::saturationLevelFlag},
        {ui->SharpnessBtn, &struInterComDisplayCfg::sharpnessLevelFlag},
        {ui->FileLightModeBtn, &struInterComDisplayCfg::supplementLightModeFlag},
        {ui->DaytimeBrightnessBtn, &struInterComDisplayCfg::brightnessLimitFlag},
        {ui->NightBrightnessBtn, &struInterComDisplayCfg::unscheduledBrightnessFlag},
        {ui->DaytimeBtn, &struInterComDisplayCfg::beginTimeFlag},
        {ui->NighttimeBtn, &struInterComDisplayCfg::endTimeFlag}};
    const FlagRow<struMobileDetectionCfg> motionRows[] = {
        {ui->MobileDetectBtn, &struMobileDetectionCfg::enabledFlag},
        {ui->SensitivityBtn, &struMobileDetectionCfg::sensitivityLevelFlag}};
    const FlagRow<struDoorAndLayCfg> doorRows[] = {{ui->DoorNameBtn, &struDoorAndLayCfg::doorNameFlag},
                                                   {ui->RegisterStatusBtn, &struDoorAndLayCfg::openDurationFlag},
                                                   {ui->CardparamEncryBtn, &struDoorAndLayCfg::sectorCheckEnabledFlag}};
    const FlagRow<struInterComIntellCfg> intellRows[] = {
        {ui->HumanDeteBtn, &struInterComIntellCfg::livingBodyDetectFlag},
        {ui->detectionBtn, &struInterComIntellCfg::liveDetLevelSetFlag},
        {ui->FaceDeteModeBtn, &struInterComIntellCfg::envirModeFlag},
        {ui->Face1NValueBtn, &struInterComIntellCfg::faceMatchThresholdNFlag},
        {ui->FaceRecogTimeoutBtn, &struInterComIntellCfg::faceRecogizeTimeOutFlag},
        {ui->FaceRecogniIntervalBtn, &struInterComIntellCfg::faceRecogizeIntervalFlag},
        {ui->FaceRecogniDistanceBtn, &struInterComIntellCfg::pupilDistanceWidthFlag},
        {ui->EnvirModeEnableBtn, &struInterComIntellCfg::ecoFlag},
        {ui->EnvirModeValueBtn, &struInterComIntellCfg::changeThresholdFlag},
        {ui->EnvirMode1NValueBtn, &struInterComIntellCfg::ecoFaceMatchThresholdNFlag},
        {ui->SensitivityFingerBtn, &struInterComIntellCfg::fingerPrintModuleSensitiveFlag}};
    // All five tables are searched, but each button stands in one row only, so one click raises
    // one flag. WDRLevelBtn, for example, raises wdrLevelFlag in display and leaves the other four
    // records as constructed.
    ParamPanelTools::raiseClicked(platformRows, clicked, platform);
    ParamPanelTools::raiseClicked(displayRows, clicked, display);
    ParamPanelTools::raiseClicked(motionRows, clicked, motion);
    ParamPanelTools::raiseClicked(doorRows, clicked, door);
    ParamPanelTools::raiseClicked(intellRows, clicked, intell);
    emit signalInterComFlagClicked(platform, display, motion, door, intell);
}

// Chooses the record by the current tab, not by the raised flag, so the case numbers must follow
// the tab order of the form. The parameters are passed on unchanged at the end; the values read
// here go into the members alone.
void InterComParamDialog::onOkButtonClicked(struPlatformAccessCfg platformFlags, struInterComDisplayCfg displayFlags,
                                            struMobileDetectionCfg motionFlags, struDoorAndLayCfg doorFlags,
                                            struInterComIntellCfg intellFlags)
{
    const int index = ui->tabWidget->currentIndex();
    // Each tab's record takes the clicked flag alone; every value is then read from the tab.
    switch (index) {
    case 0:
        // The assignment replaces the whole record, values included, so it has to come before the
        // reads. Done afterwards, it would overwrite the fresh values with the constructed ones.
        m_platformAccessCfg = platformFlags;
        m_platformAccessCfg.enabled = ui->EnabelCheckBox->isChecked();
        m_platformAccessCfg.hostName = ui->ServerAdrlineEdit->text().trimmed();
        m_platformAccessCfg.verificationCode = ui->VeriSecretLineEdit->text().trimmed();
        break;
    case 1:
        m_interComDisplayCfg = displayFlags;
        readDisplayTab();
        break;
    case 2:
        m_mobileDetectionCfg = motionFlags;
        m_mobileDetectionCfg.enabled = ui->MobileDetectCheckBox->isChecked();
        m_mobileDetectionCfg.sensitivityLevel = ui->SensitivitySlider->GetValue();
        break;
    case 3:
        m_doorAndLayCfg = doorFlags;
        m_doorAndLayCfg.doorName = ui->DoorNamelineEdit->text().trimmed();
        m_doorAndLayCfg.sectorCheckEnabled = ui->CardparamEncryCheckBox->isChecked();
        // Zero is allowed and the upper limit is that of int. On refusal the tip is already
        // showing and nothing is emitted, although the member record has been replaced by then.
        if (!readNumber(ui->RegisterStatuslineEdit_2, 0, INT_MAX, m_doorAndLayCfg.openDuration,
                        m_doorAndLayCfg.openDurationFlag))
            return;
        break;
    case 4:
        m_interComIntellCfg = intellFlags;
        // False means the row being sent holds no valid number; readNumber has already shown the
        // tip.
        if (!readIntellTab())
            return;
        break;
    default:
        break;
    }
    // Reached only when the read succeeded, so it takes away the tip a refused attempt may have
    // left.
    ui->m_frameTip->hide();
    emit signalInterComParmConfig(index, platformFlags, displayFlags, motionFlags, doorFlags, intellFlags);
}

// Reads every control, including those in rows hidden by the current modes. The apply flag, not
// visibility, tells which value was meant to be sent.
void InterComParamDialog::readDisplayTab()
{
    struInterComDisplayCfg &d = m_interComDisplayCfg;
    d.powerLineFrequencyMode = ParamPanelTools::optionText(ui->SystemComboBox);
    d.wdrMode = ParamPanelTools::optionText(ui->WDRComboBox);
    d.wdrLevel = ui->WDRLevel_Slider->GetValue();
    d.brightnessLevel = ui->Brightness_Slider->GetValue();
    d.contrastLevel = ui->ContrastRatio_Slider->GetValue();
    d.saturationLevel = ui->Saturation_Slider->GetValue();
    d.sharpnessLevel = ui->Sharpness_Slider->GetValue();
    d.supplementLightMode = ParamPanelTools::optionText(ui->FileLightModeComboBox);
    d.brightnessLimit = ui->DaytimeBrightnessSlider->GetValue();
    d.unscheduledBrightness = ui->NightBrightnessSlider->GetValue();
    d.beginTime = ui->DaytimeEdit->time();
    d.endTime = ui->NighttimeEdit->time();
}

// Controls that cannot fail are read first, then the typed numbers, stopping at the first refusal.
// Say Face1NValuelineEdit holds "120", above its limit of 99. Sending that row shows the tip and
// returns false. Sending a timeout of 5 instead passes over it, leaves faceMatchThresholdN as
// constructed and goes on to store 5.
bool InterComParamDialog::readIntellTab()
{
    struInterComIntellCfg &i = m_interComIntellCfg;
    i.livingBodyDetect = ui->HumanDeteCheckBox->isChecked();
    i.liveDetLevelSet = ParamPanelTools::optionText(ui->detectionLevelComboBox);
    i.envirMode = ParamPanelTools::optionText(ui->FaceDeteModeComboBox);
    i.pupilDistanceWidth = ui->FaceRecogniDistanceSlider->GetValue();
    i.eco = ui->EnvirModeEnableCheckBox->isChecked();
    i.fingerPrintModuleSensitive = ui->SensitivityFingerComboBox->currentData(Qt::UserRole).toInt();
    return readNumber(ui->Face1NValuelineEdit, 1, 99, i.faceMatchThresholdN, i.faceMatchThresholdNFlag)
        && readNumber(ui->FaceRecogTimeoutlineEdit, 1, 10, i.faceRecogizeTimeOut, i.faceRecogizeTimeOutFlag)
        && readNumber(ui->FaceRecogniIntervallineEdit, 1, 20, i.faceRecogizeInterval, i.faceRecogizeIntervalFlag)
        && readNumber(ui->EnvirModeValuelineEdit, 0, 8, i.changeThreshold, i.changeThresholdFlag)
        && readNumber(ui->EnvirMode1NValuelineEdit, 1, 99, i.ecoFaceMatchThresholdN, i.ecoFaceMatchThresholdNFlag);
}

// Only the row being sent must hold a number; another row's text is not sent and does not stop the send.
bool InterComParamDialog::readNumber(QLineEdit *edit, int low, int high, int &value, bool sent)
{
    // The number is tried even for a row that is not being sent, so valid text there is still
    // stored. Invalid text in such a row leaves value untouched and counts as success.
    if (ParamPanelTools::readNumber(edit, low, high, value) || !sent)
        return true;
    // A translation must keep both placeholders; a range of 1 to 10 puts 1 in the first and 10 in
    // the second.
    ui->m_frameTip->setText(tr("NumberRange%1-%2").arg(low).arg(high));
    ui->m_frameTip->show();
    return false;
}

// Compares the stored value, not the translated text, so it works in any language. It reads the
// box itself and needs no index, which lets the constructor call it too.
void InterComParamDialog::onWDRModeChanged()
{
    const bool open = ParamPanelTools::optionText(ui->WDRComboBox) == QLatin1String("open");
    // The casts give the braced list one element type; pointers to different widget classes would
    // not let the compiler deduce it.
    for (QWidget *widget : {static_cast<QWidget *>(ui->label_17), static_cast<QWidget *>(ui->WDRLevel_Slider),
                            static_cast<QWidget *>(ui->WDRLevelBtn)})
        widget->setVisible(open);
}

// The begin and end time rows, with their labels and buttons, apply only to the "schedule" mode.
// Hiding them does not reset their times.
void InterComParamDialog::onLightModeChanged()
{
    const bool schedule = ParamPanelTools::optionText(ui->FileLightModeComboBox) == QLatin1String("schedule");
    for (QWidget *widget : {static_cast<QWidget *>(ui->label_10), static_cast<QWidget *>(ui->DaytimeEdit),
                            static_cast<QWidget *>(ui->DaytimeBtn), static_cast<QWidget *>(ui->label_9),
                            static_cast<QWidget *>(ui->NighttimeEdit), static_cast<QWidget *>(ui->NighttimeBtn)})
        widget->setVisible(schedule);
}

// Changes only the form; nothing is sent until the button of a row is clicked. The WDR and light
// settings are not touched.
void InterComParamDialog::onRestoreParam()
{
    // The sliders run from 0 to 100, so 50 is the middle.
    for (kalui::SliderLineEdit *slider :
         {ui->Brightness_Slider, ui->ContrastRatio_Slider, ui->Saturation_Slider, ui->Sharpness_Slider})
        slider->SetValue(50);
    // Index 1 is the second entry added in initForm, the one that stores "60hz". Reordering those
    // entries would change what is restored.
    ui->SystemComboBox->setCurrentIndex(1);
}

} // namespace CorvexPlugin
