#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QPixmap>
#include <QVector>
#include <QWidget>

namespace Ui {
class CsvDeviceWidget;
}

namespace CorvexPlugin {

class CSVController;

// Add page that reads devices from a CSV file (Ip,Port,Admin,Password) and writes its template.
class CsvDeviceWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    static constexpr int kMaxPathLength = 260;

    explicit CsvDeviceWidget(QWidget *parent = nullptr);
    ~CsvDeviceWidget() override;

    // Checks the path and the file's first line (four comma-separated names).
    bool checkInput(const QPoint &pos) override;
    // Replaces `devices` with the records of the file; false, with the reader's reason as the tip, when
    // the file cannot be read as a device list.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void resetTips() override;
    void hideOfflineAddBox() override;

    void deviceList(QVector<DeviceInfo> &devices) const { devices = m_devices; }
    // Writes the template to `fileName`, asking before it replaces an existing file. The old file is only
    // replaced once the new one is complete; a failure is reported.
    bool exportTemplateTo(const QString &fileName);

public slots:
    void onExpoetTemplate();

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const QString &message);

    Ui::CsvDeviceWidget *ui;
    QVector<DeviceInfo> m_devices;
    CSVController *m_controller;
    QPixmap m_errorImage;
};

} // namespace CorvexPlugin
