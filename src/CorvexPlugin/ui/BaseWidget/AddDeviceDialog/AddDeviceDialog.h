#pragma once

#include "ui/BaseWidget/AddPagesDialog.h"

namespace Ui {
class AddDeviceDialog;
}

namespace CorvexPlugin {

class SingleIPWidget;
class IPSegmentWidget;
class PortSegmentWidget;
class CsvDeviceWidget;
class ExcelDeviceWidget;
class ImportClientWidget;

// Side panel that collects devices to add: by address, address range, port range, CSV file, spreadsheet
// or the desktop client's database. A confirmed page's records are kept and announced by
// signalImportDevice(); the receiver reads them with getDeviceList().
class AddDeviceDialog : public AddPagesDialog
{
    Q_OBJECT

public:
    enum Mode {
        SingleIPMode = 0,
        IPSegmentMode = 1,
        PortSegmentMode = 2,
        CsvMode = 3,
        ClientDatabaseMode = 4,
        ExcelMode = 7,
    };

    explicit AddDeviceDialog(QWidget *parent = nullptr);
    ~AddDeviceDialog() override;

    // Replaces `devices` with the records of the last successful confirm.
    void getDeviceList(QVector<DeviceInfo> &devices) const;
    bool getPortSegmentParameters(QString &ip, int &startPort, int &endPort, QString &userName,
                                  QString &password) const;

    void resetTips() override;

public slots:
    void singleIPMode();
    void ipSegmentMode();
    void portSegmentMode();
    void csvMode();
    void clientDatabaseMode();
    void excelMode();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPages();
    void initConnection();

    Ui::AddDeviceDialog *ui;
    SingleIPWidget *m_singleIPWidget = nullptr;
    IPSegmentWidget *m_ipSegmentWidget = nullptr;
    PortSegmentWidget *m_portSegmentWidget = nullptr;
    CsvDeviceWidget *m_csvDeviceWidget = nullptr;
    ExcelDeviceWidget *m_excelDeviceWidget = nullptr;
    ImportClientWidget *m_importClientWidget = nullptr;
};

} // namespace CorvexPlugin
