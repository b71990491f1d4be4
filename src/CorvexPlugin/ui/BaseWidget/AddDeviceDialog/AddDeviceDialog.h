#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include "controller/AddIpc/DeviceInfo.h"

#include <QMap>
#include <QVector>

namespace Ui {
class AddDeviceDialog;
}

namespace CorvexPlugin {

class AddDevicePage;
class SingleIPWidget;
class IPSegmentWidget;
class PortSegmentWidget;
class CsvDeviceWidget;
class ExcelDeviceWidget;
class ImportClientWidget;

// Side panel that collects devices to add: by address, address range, port range, CSV file, spreadsheet
// or the desktop client's database. A confirmed page's records are kept and announced by
// signalImportDevice(); the receiver reads them with getDeviceList().
class AddDeviceDialog : public BaseWidget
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
    int mode() const { return m_mode; }

    void resetTips() override;

signals:
    void signalImportDevice();

public slots:
    void singleIPMode();
    void ipSegmentMode();
    void portSegmentMode();
    void csvMode();
    void clientDatabaseMode();
    void excelMode();
    bool add();
    void onConfirmButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createPages();
    void initConnection();
    void enterMode(int mode);

    Ui::AddDeviceDialog *ui;
    int m_mode = SingleIPMode;
    SingleIPWidget *m_singleIPWidget = nullptr;
    IPSegmentWidget *m_ipSegmentWidget = nullptr;
    PortSegmentWidget *m_portSegmentWidget = nullptr;
    CsvDeviceWidget *m_csvDeviceWidget = nullptr;
    ExcelDeviceWidget *m_excelDeviceWidget = nullptr;
    ImportClientWidget *m_importClientWidget = nullptr;
    QVector<DeviceInfo> m_deviceList;
    QMap<int, QWidget *> m_pages;
};

} // namespace CorvexPlugin
