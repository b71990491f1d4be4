#pragma once

#include "controller/BatchControl/InterComSettingsRecords.h"
#include "ui/BaseWidget/BaseWidget.h"

class QLineEdit;

namespace Ui {
class InterComParamConfigUI;
}

namespace CorvexPlugin {

// Side panel that sends one intercom setting at a time: a Set click raises that row's apply flag, reads the
// current tab into its record and emits signalInterComParmConfig with the tab index.
class InterComParamDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit InterComParamDialog(QWidget *parent = nullptr);
    ~InterComParamDialog() override;

    struPlatformAccessCfg getPlatformAccessCfg() const { return m_platformAccessCfg; }
    // Forgets the typed verification code, field and record, once its run has it.
    void clearVerificationCode();
    struInterComDisplayCfg getInterComDisplayCfg() const { return m_interComDisplayCfg; }
    struMobileDetectionCfg getMobileDetectionCfg() const { return m_mobileDetectionCfg; }
    struDoorAndLayCfg getDoorAndLayCfg() const { return m_doorAndLayCfg; }
    struInterComIntellCfg getInterComIntellCfg() const { return m_interComIntellCfg; }

signals:
    void signalInterComFlagClicked(struPlatformAccessCfg, struInterComDisplayCfg, struMobileDetectionCfg,
                                   struDoorAndLayCfg, struInterComIntellCfg);
    void signalInterComParmConfig(int iIndex, struPlatformAccessCfg struPlatformAccessCfgFlag,
                                  struInterComDisplayCfg struInterComDisplayCfgFlag,
                                  struMobileDetectionCfg struMobileDetectionCfgFlag,
                                  struDoorAndLayCfg struDoorAndLayCfgFlag,
                                  struInterComIntellCfg struInterComIntellCfgFlag);

public slots:
    void onFlagBtnClicked();
    void onOkButtonClicked(struPlatformAccessCfg platformFlags, struInterComDisplayCfg displayFlags,
                           struMobileDetectionCfg motionFlags, struDoorAndLayCfg doorFlags,
                           struInterComIntellCfg intellFlags);
    void onWDRModeChanged();
    void onLightModeChanged();
    void onRestoreParam();

private:
    void initForm();
    void connectSignals();
    void readDisplayTab();
    bool readIntellTab();
    bool readNumber(QLineEdit *edit, int low, int high, int &value, bool sent);

    Ui::InterComParamConfigUI *ui;
    struPlatformAccessCfg m_platformAccessCfg;
    struInterComDisplayCfg m_interComDisplayCfg;
    struMobileDetectionCfg m_mobileDetectionCfg;
    struDoorAndLayCfg m_doorAndLayCfg;
    struInterComIntellCfg m_interComIntellCfg;
};

} // namespace CorvexPlugin
