#pragma once

#include "kalui/Widget.h"

namespace CorvexPlugin {

// The plug-in's top-level widget, embedded by the host in its framed window.
class MainWindow : public kalui::Widget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Slides the firmware-repair panel in (the host's Repair Upgrade button).
    void showFixUpdateDialog();
    // Runs the upgrade-time dialog (the host's Set upgrade time button).
    void showUpdateTimeDialog();

signals:
    void signalStartAlarmTip();
    void signalStopAlarmTip();
    void signalShowInquiryIfDialog();
};

} // namespace CorvexPlugin
