#pragma once

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddFilePage.h"

#include <QVector>

namespace Ui {
class CsvDeviceWidget;
}

namespace CorvexPlugin {

class CSVController;

// Add page that reads devices from a CSV file (Ip,Port,Admin,Password) and writes its template.
class CsvDeviceWidget : public AddFilePage
{
    Q_OBJECT

public:
    explicit CsvDeviceWidget(QWidget *parent = nullptr);
    ~CsvDeviceWidget() override;

    // Checks the path and the file's first line (four comma-separated names).
    bool checkInput(const QPoint &pos) override;
    // Replaces `devices` with the records of the file; false, with the reader's reason as the tip, when
    // the file cannot be read as a device list.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;

    void deviceList(QVector<DeviceInfo> &devices) const { devices = m_devices; }
    // Writes the template to `fileName`, asking before it replaces an existing file. The old file is only
    // replaced once the new one is complete; a failure is reported.
    bool exportTemplateTo(const QString &fileName);

public slots:
    void onExpoetTemplate();

private:
    Ui::CsvDeviceWidget *ui;
    QVector<DeviceInfo> m_devices;
    CSVController *m_controller;
};

} // namespace CorvexPlugin
