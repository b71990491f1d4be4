#pragma once

#include "kalui/ToolMainWindow.h"

namespace Ui {
class CorvexTool;
}
namespace kalui {
class PushButton;
}
class AboutMenuDialog;

// The shell's framed window: the toolkit's title bar with Repair Upgrade and Set upgrade time, the About
// panel, the blinking repair alarm and the exit question. The plug-in's main widget fills its content.
class CorvexTool : public kalui::ToolMainWindow
{
    Q_OBJECT
public:
    explicit CorvexTool(QWidget *parent = nullptr);
    ~CorvexTool() override;

    QString getVersionText() const;
    void addPluginWidget(QWidget *widget);
    void setExitConfirmed();
    bool isExitConfirmed() const { return m_exitConfirmed; }
    bool isAlarmBlinking() const { return m_alarmTimerId > 0; }
    kalui::PushButton *fixUpdateButton() const { return m_fixUpdateBtn; }
    kalui::PushButton *upgradeTimeButton() const { return m_UpgradeTimeSettingBtn; }
    AboutMenuDialog *aboutDialog() const { return m_aboutDialog; }

signals:
    void signalCheckUpdate();
    void signalShowInquiryIfDialog();

public slots:
    void onFixUpgradeClicked();
    void onShowAboutDialog();
    void onUpgradeTimeBtnClicked();
    void onStartAlarmTip();
    void onStopAlarmTip();
    void onClose();

protected:
    void timerEvent(QTimerEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initUi();
    void initConnect();
    bool askExit();
    kalui::PushButton *createTitleButton(const char *objectName, const QString &toolTip);

    Ui::CorvexTool *ui;
    QWidget *m_formHolder = nullptr;
    kalui::PushButton *m_fixUpdateBtn = nullptr;
    int m_alarmTimerId = -1;
    kalui::PushButton *m_UpgradeTimeSettingBtn = nullptr;
    AboutMenuDialog *m_aboutDialog = nullptr;
    bool m_exitConfirmed = false;
};
