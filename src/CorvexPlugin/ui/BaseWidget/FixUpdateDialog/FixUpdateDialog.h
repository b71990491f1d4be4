#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include <Ovrix.h>

class QStandardItem;

namespace Ui {
class FixUpdateDialog;
}

namespace CorvexPlugin {

class BaseConfigButon;
class ErrorMessage;
class RepairModel;
class UBootUpgradeManager;

// Lists the devices that call from their boot loader and feeds the ticked ones one firmware file over TFTP.
// The search runs from construction on, whether the panel is shown or not.
class FixUpdateDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit FixUpdateDialog(QWidget *parent = nullptr);
    ~FixUpdateDialog() override;

    void resetTips() override;
    RepairModel *model() const { return repairModel; }
    bool isUpgrading() const { return upgrading; }

signals:
    void signalStartAlarmTip();
    void signalStopAlarmTip();
    void signalCloseWindow();

public slots:
    void onSearchFixDevice();
    void onUpdateMethodChanged(int method = 0);
    void onSetMaximumTaskVisible();
    void onMaximumTaskChanged(int index);
    void onClose();
    void onStartOrStopUpgrade();
    void onUpgradeProgress(QString mac, QString ip, int state, int progress);
    void onUpgradeResult(QString mac, QString ip, int code);
    void onUpgradeFinish();
    void onItemCheckChanged(QStandardItem *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static int fixDeviceCallback(int reserved, const UBootRequest *request, void *user);
    void addFixDevice(const UBootRequest &request);
    void initData();
    void initUi();
    void initConnection();
    void applyRunNumber();
    bool checkInput();
    void clearRowStates();
    int checkedCount() const;
    void startFileUpgrade();
    void stopRepair();
    void stateControl();
    void setIdleState();
    void showPathError(const QString &text);
    // As wide as its table's columns need, at least as designed and at most as the window; shown only.
    void fitWidth();
    void onColumnResized();

    Ui::FixUpdateDialog *ui = nullptr;
    RepairModel *repairModel = nullptr;
    UBootUpgradeManager *repairManager = nullptr;
    int upgradeNumber = 0;
    bool upgrading = false;
    bool alarmRaised = false;
    bool maxTaskVisible = true;
    int runNumber = 0;
    ErrorMessage *errorMessage = nullptr;
    BaseConfigButon *settingsButton = nullptr;
    BaseConfigButon *refreshButton = nullptr;
    int m_designedWidth = 0;
};

} // namespace CorvexPlugin
