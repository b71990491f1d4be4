/*
 * Declares the disk page, a widget around HDDModel. It takes disk configurations in by signal,
 * sends refresh requests out by signal and offers the model's counts and rows for the summary and
 * the report.
 */
#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HddStateInfo.h"

#include <QVector>
#include <QWidget>

namespace Ui {
class DiskStatusWidget;
}

namespace CorvexPlugin {

struct DeviceInfo;

class HDDModel;

// The "HDD Status" page of the details panel: one row per disk of the last state check.
class DiskStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DiskStatusWidget(QWidget *parent = nullptr);
    ~DiskStatusWidget() override;

    void clear();
    int normalCount() const;
    int unformattedCount() const;
    int exceptionCount() const;
    int otherCount() const;
    // Empty both when no disk was reported and when there is no model.
    QVector<HddStateInfo> hddStateList() const;
    HDDModel *model() const { return m_model; }

signals:
    // Emitted from outside by the details panel's relay; the model's slot is the receiver.
    void signalCheckDiskState(const CorvexPlugin::DeviceInfo &device, const OVRIN_HDCFG_V50 &config);
    void signalStateCheck();

public slots:
    void onCheckingStateChanged(bool checking);
    void onSortView(int column);

private:
    void initModel();
    void initView();
    void initConnect();

    Ui::DiskStatusWidget *ui;
    HDDModel *m_model = nullptr;
};

} // namespace CorvexPlugin
