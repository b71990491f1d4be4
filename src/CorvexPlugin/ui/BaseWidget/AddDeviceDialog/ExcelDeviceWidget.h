#pragma once

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddFilePage.h"

#include <QList>
#include <QVariant>
#include <QVector>

namespace Ui {
class ExcelDeviceWidget;
}

namespace CorvexPlugin {

// Add page that reads devices from every sheet of a workbook; they are stored without logging in.
class ExcelDeviceWidget : public AddFilePage
{
    Q_OBJECT

public:
    explicit ExcelDeviceWidget(QWidget *parent = nullptr);
    ~ExcelDeviceWidget() override;

    // Checks the path only; the content is examined by getDeviceList.
    bool checkInput(const QPoint &pos) override;
    // Appends the devices of every sheet; false (with a message) when the workbook cannot be used.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;

    QVector<DeviceInfo> deviceList() const { return m_devices; }
    // Writes the workbook template, asking before it replaces an existing file. The old file is only
    // replaced once the new one is complete; a failure is reported.
    bool exportTemplateTo(const QString &fileName);

public slots:
    void onExportTemplate();

private:
    bool appendSheetRows(const QList<QList<QVariant>> &rows, QVector<DeviceInfo> &devices);

    Ui::ExcelDeviceWidget *ui;
    QVector<DeviceInfo> m_devices;
};

} // namespace CorvexPlugin
