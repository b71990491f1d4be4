#pragma once

#include "controller/BatchControl/AcsSettingsRecords.h"
#include "ui/BaseWidget/BaseWidget.h"

class QAbstractButton;
class QLineEdit;

namespace Ui {
class AcsParamConfigUI;
}

namespace CorvexPlugin {

// Side panel that sends one access-controller setting at a time: a Set click raises that row's apply flag,
// reads the current tab into its record and emits signalAcsParamConfig with the tab index.
class AcsParamConfig : public BaseWidget
{
    Q_OBJECT

public:
    explicit AcsParamConfig(QWidget *parent = nullptr);
    ~AcsParamConfig() override;

    struAcsDevCfgInfo getAcsDevCfgInfo() const { return m_acsDevCfgInfo; }
    struIntelligentCfg getIntelligentCfg() const { return m_intelligentCfg; }
    struInterComCfg getInterComCfg() const { return m_interComCfg; }
    struImageCfg getImageCfg() const { return m_imageCfg; }
    // Forgets the typed super password, field and record, once its run has it.
    void clearSuperPassword();

    // The door bytes of the device keep one byte: the panel admits 0 to 255 for them.
    static constexpr int MaxDoorSeconds = 255;

signals:
    void signalFlagClicked(struAcsDevCfgInfo, struIntelligentCfg, struInterComCfg, struImageCfg);
    void signalAcsParamConfig(int iIndex, struAcsDevCfgInfo struAcsDevCfgInfoFlag,
                              struIntelligentCfg struIntelligentCfgFlag, struInterComCfg struInterComCfgFlag,
                              struImageCfg struImageCfgFlag);

public slots:
    void onFlagBtnClicked();
    void onOkButtonClicked(struAcsDevCfgInfo devFlags, struIntelligentCfg intelligentFlags,
                           struInterComCfg interComFlags, struImageCfg imageFlags);
    void onInterComCfgChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initForm();
    void connectButtons();
    bool readDeviceTab(const struAcsDevCfgInfo &flags);
    void readIntelligentTab(const struIntelligentCfg &flags);
    bool readInterComTab(const struInterComCfg &flags);
    void readImageTab(const struImageCfg &flags);
    // The field as a whole number from low to high; shows the tip and gives false otherwise.
    bool readNumber(QLineEdit *edit, int low, int high, int &value);
    void showTip(const QString &text);

    Ui::AcsParamConfigUI *ui;
    struAcsDevCfgInfo m_acsDevCfgInfo;
    struIntelligentCfg m_intelligentCfg;
    struInterComCfg m_interComCfg;
    struImageCfg m_imageCfg;
};

} // namespace CorvexPlugin
