/*
 * Declares the channel page as a thin shell around ChannelModel. The details panel feeds it by
 * signal and reads counts and rows back through getters, while requests for a new check go out as
 * signalStateCheck.
 */
#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStateInfo.h"

#include <QVector>
#include <QWidget>

namespace Ui {
class ChannelStatusWidget;
}

namespace kalui {
class TableView;
}

namespace CorvexPlugin {

struct DeviceInfo;

class ChannelModel;

// The "Camera Status" page of the details panel: one row per channel of the last state check.
class ChannelStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ChannelStatusWidget(QWidget *parent = nullptr);
    ~ChannelStatusWidget() override;

    void clear();
    // The two counters give -1 when there is no model, which keeps that case apart from a real
    // count of 0.
    int recordingCount() const;
    int notRecordingCount() const;
    QVector<ChannelStateInfo> channelStateList() const;
    ChannelModel *model() const { return m_model; }
    kalui::TableView *view() const { return m_view; }

signals:
    // An input: the details panel relays work states into this signal, and the model's slot
    // receives them.
    void signalCheckChannelState(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);
    void signalStateCheck();

public slots:
    void onCheckingStateChanged(bool checking);
    void onSortView(int column);

private:
    void initModel();
    void initView();
    void initConnect();

    Ui::ChannelStatusWidget *ui;
    ChannelModel *m_model = nullptr;
    kalui::TableView *m_view = nullptr;
};

} // namespace CorvexPlugin
