#pragma once

#include "ui/BaseWidget/AddPagesDialog.h"

namespace Ui {
class AddIpcDialog;
}

namespace CorvexPlugin {

class SingleIPWidget;
class IPSegmentWidget;
class PortSegmentWidget;
class CsvDeviceWidget;
class DeviceListWidget;
class QuarnListWidget;

// Side panel "Add IPC": names the IP cameras to add as IP channels of the ticked recorders, by address,
// address range, port range, CSV file, or picked from the device list or the discovered devices.
// A confirm keeps the cameras and emits signalImportDevice(); the receiver reads them with getDeviceList().
class AddIpcDialog : public AddPagesDialog
{
    Q_OBJECT

public:
    enum Mode {
        SingleIPMode = 0,
        IPSegmentMode = 1,
        PortSegmentMode = 2,
        CsvMode = 3,
        DeviceListMode = 6,
        QuarnListMode = 7,
    };

    explicit AddIpcDialog(QWidget *parent = nullptr);
    ~AddIpcDialog() override;

    // Camera candidates of the device table (last row first) for the managed-device picker.
    void setDeviceList(const QVector<DeviceInfo> &devices);
    // Cameras found by LAN discovery for the discovered-device picker.
    void setQuarnDeviceList(const QVector<DeviceInfo> &devices);
    // Copies the cameras of the last confirm; the count is always set to 0.
    void getDeviceList(QVector<DeviceInfo> &devices, int &count) const;
    // Back to the single-address page with the pickers' tips hidden; called before each opening.
    void reset();

    void resetTips() override;

public slots:
    void singleIPMode();
    void ipSegmentMode();
    void portSegmentMode();
    void csvMode();
    void onFromDeviceListMode();
    void onFromQuarnListMode();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void initUi();
    void initConnection();

    Ui::AddIpcDialog *ui;
    SingleIPWidget *m_singleIPWidget = nullptr;
    IPSegmentWidget *m_ipSegmentWidget = nullptr;
    PortSegmentWidget *m_portSegmentWidget = nullptr;
    CsvDeviceWidget *m_csvDeviceWidget = nullptr;
    DeviceListWidget *m_deviceListWidget = nullptr;
    QuarnListWidget *m_quarnListWidget = nullptr;
};

} // namespace CorvexPlugin
