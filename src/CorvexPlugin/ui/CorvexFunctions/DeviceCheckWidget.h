#pragma once

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/BaseWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateItem.h"

#include <QPoint>
#include <QVector>

#include <string>
#include <vector>

class QButtonGroup;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QPushButton;

namespace Ui {
class DeviceCheckWidget;
}

namespace CorvexPlugin {

class DetailsWidget;
class DeviceStateManage;
class NetworkCheckWidget;
class PortCheckWidget;
class ReportWidget;
class StateCheckWidget;

// The "Device Inspection" side panel: state, network and port checks of the ticked devices, and the check report.
class DeviceCheckWidget : public BaseWidget
{
    Q_OBJECT

public:
    explicit DeviceCheckWidget(QWidget *parent = nullptr);
    ~DeviceCheckWidget() override;

    void setDeviceInfo(const QVector<DeviceInfo> &devices);
    QVector<DeviceInfo> deviceInfo() const { return m_devices; }
    int currentTab() const { return m_currentTab; }
    bool isChecking() const { return m_checking; }

    // Builds the report of what the pages hold and writes it; shows the outcome in the result line.
    bool writeReport(const QString &path);

    StateCheckWidget *statePage() const { return m_statePage; }
    NetworkCheckWidget *networkPage() const { return m_networkPage; }
    PortCheckWidget *portPage() const { return m_portPage; }
    ReportWidget *reportPage() const { return m_reportPage; }
    DetailsWidget *detailsWidget() const { return m_details; }
    DeviceStateManage *stateManage() const { return m_stateManage; }

signals:
    void signalConfigPort(int deviceId, const QVector<int> &ports);
    void signalCheckingStateChanged(bool checking);
    void signalCloseWindow();

public slots:
    void onCloseDeviceCheckWidget();
    void onCheckPageChanged(int id);
    void onShowStateCheckDetails(StateItem item);
    void onCloseDetailsWidget();
    void onCheckButtonClicked();
    void onCheckPort(int deviceId);
    void onConfigPort(int deviceId, const QVector<int> &ports);
    void onCheckFinished();
    void onSetFirstFocus();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void createStateManage();
    void initUi();
    void initConnection();
    void resetPages();
    void slideWidget(const QPoint &from, const QPoint &to, QWidget *target, int ms);
    void startStateCheck();
    void toggleNetworkCheck();
    void startPortCheck();
    void startExportReport();
    void stateCheckFinished();
    void networkCheckFinished();
    void portCheckFinished();
    void setTabOrderAfter(QWidget *last);
    void setOtherTabsEnabled(bool enabled);
    // A run has begun: other tabs and the confirm button locked (its text changed unless empty), waiting line shown.
    void showRunning(const QString &confirmText, const QString &waitingText);
    QPushButton *tabButton(int id) const;
    // Starts the queued run; a refused start ends the run at once instead of leaving the panel checking.
    void startRun();

    std::vector<std::string> buildReport();
    void buildDeviceInformation(std::vector<std::string> &lines);
    void buildResourceState(std::vector<std::string> &lines);
    void buildDiskState(std::vector<std::string> &lines);
    void buildChannelState(std::vector<std::string> &lines);
    void buildNetworkState(std::vector<std::string> &lines);

    Ui::DeviceCheckWidget *ui;
    StateCheckWidget *m_statePage = nullptr;
    NetworkCheckWidget *m_networkPage = nullptr;
    PortCheckWidget *m_portPage = nullptr;
    ReportWidget *m_reportPage = nullptr;
    DetailsWidget *m_details = nullptr;
    DeviceStateManage *m_stateManage = nullptr;
    QPropertyAnimation *m_animation = nullptr;
    QParallelAnimationGroup *m_animationGroup = nullptr;
    QButtonGroup *m_tabButtons = nullptr;
    QVector<DeviceInfo> m_devices;
    int m_currentTab = 0;
    bool m_checking = false;
};

} // namespace CorvexPlugin
