/*
 * Declares the resource page, a widget around ResoureceUsageModel. Work states come in by signal,
 * refresh requests go out by signal, and the counts and the map of device states are read through
 * getters.
 */
#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"

#include <QMap>
#include <QWidget>

namespace Ui {
class ResourceStatusWidget;
}

namespace CorvexPlugin {

struct DeviceInfo;

class ResoureceUsageModel;

// The "Resource Usage" page of the details panel: one row per device whose work state arrived.
class ResourceStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ResourceStatusWidget(QWidget *parent = nullptr);
    ~ResourceStatusWidget() override;

    void clear();
    int hardwareErrorCount() const;
    int cpuAbnormalCount() const;
    int normalCount() const;
    int deviceCount() const;
    // Built anew from the table rows on each call, so keep the result when several lookups are
    // needed.
    QMap<int, QString> deviceStateMap() const;
    ResoureceUsageModel *model() const { return m_model; }

signals:
    // Triggered by the details panel with the same work state that the channel page receives.
    void signalCheckResourceState(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);
    void signalStateCheck();

public slots:
    void onCheckingStateChanged(bool checking);
    void onSortView(int column);

private:
    void initModel();
    void initView();
    void initConnect();

    Ui::ResourceStatusWidget *ui;
    ResoureceUsageModel *m_model = nullptr;
};

} // namespace CorvexPlugin
