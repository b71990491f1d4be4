#pragma once

#include "ui/CorvexFunctions/StateCheckWidget/StateItem.h"

#include <QWidget>

namespace Ui {
class StateCheckWidget;
}

namespace CorvexPlugin {

class StateChectItem;

// The "State Check" tab: three result tiles (disks, resource use, channels) with the counts of the last run.
class StateCheckWidget : public QWidget
{
    Q_OBJECT

public:
    explicit StateCheckWidget(QWidget *parent = nullptr);
    ~StateCheckWidget() override;

    void resetState();
    void setHddState(int normal, int unformatted, int exception, int other);
    void setResourceState(int hardwareError, int cpuAbnormal, int normal);
    void setChannelState(int recording, int notRecording);
    StateChectItem *tile(StateItem item) const;

signals:
    void signalShowDetailsWidget(StateItem stateItem);

public slots:
    void onAllCheckBoxClicked();
    void onOtherCheckBoxClicked();

private:
    void initUi();
    void selectAllItems();
    void initConnection();

    Ui::StateCheckWidget *ui;
    StateChectItem *m_tiles[3] = {nullptr, nullptr, nullptr};
};

} // namespace CorvexPlugin
