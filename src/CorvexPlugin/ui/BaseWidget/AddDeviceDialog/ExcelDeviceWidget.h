#pragma once

#include "ui/BaseWidget/AddDeviceDialog/AddDevicePage.h"

#include <QList>
#include <QPixmap>
#include <QVariant>
#include <QVector>
#include <QWidget>

namespace Ui {
class ExcelDeviceWidget;
}

namespace CorvexPlugin {

// Add page that reads devices from every sheet of a workbook; they are stored without logging in.
class ExcelDeviceWidget : public QWidget, public AddDevicePage
{
    Q_OBJECT

public:
    static constexpr int kMaxPathLength = 260;

    explicit ExcelDeviceWidget(QWidget *parent = nullptr);
    ~ExcelDeviceWidget() override;

    // Checks the path only; the content is examined by getDeviceList.
    bool checkInput(const QPoint &pos) override;
    // Appends the devices of every sheet; false (with a message) when the workbook cannot be used.
    bool getDeviceList(QVector<DeviceInfo> &devices) override;
    void clearInput() override;
    void resetTips() override;

    QVector<DeviceInfo> deviceList() const { return m_devices; }
    // Writes the workbook template, asking before it replaces an existing file. The old file is only
    // replaced once the new one is complete; a failure is reported.
    bool exportTemplateTo(const QString &fileName);

public slots:
    void onExportTemplate();

signals:
    void signalEnterHited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fail(const QString &message);
    bool appendSheetRows(const QList<QList<QVariant>> &rows, QVector<DeviceInfo> &devices);

    Ui::ExcelDeviceWidget *ui;
    QVector<DeviceInfo> m_devices;
    QPixmap m_errorImage;
};

} // namespace CorvexPlugin
