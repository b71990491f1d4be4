// The discovery page in the window: its commands, its cover and results, and discovered devices taken into the
// device list.
#include "MainWindow.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Common/DeviceList/TicksOutOfSight.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

// Relies on initUi having created both pages and the error panel. The results of activation,
// network changes and GUID export all go to onQuarnError, so the three kinds of discovery result
// end up in the same error panel.
void MainWindow::initDiscovery()
{
    QuarnFuncWidget *page = m_quarnFuncWidget;
    CORVEX_CHECK_CONNECT(connect(page, &QuarnFuncWidget::signalNeedCover, this, &MainWindow::onEnableCover));
    CORVEX_CHECK_CONNECT(connect(page, &QuarnFuncWidget::signalDisCover, this, &MainWindow::onDisableCover));
    CORVEX_CHECK_CONNECT(connect(page, &QuarnFuncWidget::signalQuarnOperateBtnClickedShowDlg, this,
                                 &MainWindow::onQuarnOperateBtnClickedShowDlg));
    CORVEX_CHECK_CONNECT(
        connect(page, &QuarnFuncWidget::signalActiveResult, m_errorWidget, &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(
        connect(page, &QuarnFuncWidget::signalModifyResult, m_errorWidget, &ErrorMessageWidget::onQuarnError));
    // Lets the page close the open side panel by the same route as the panel's own cancel button.
    CORVEX_CHECK_CONNECT(connect(page, &QuarnFuncWidget::siganlHideDialog, page, [this] { onCancelButtonClicked(); }));
    CORVEX_CHECK_CONNECT(
        connect(page, &QuarnFuncWidget::signalExportGuidFileResult, m_errorWidget, &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(connect(page, &QuarnFuncWidget::signalAddToDeviceList, this, &MainWindow::onAddToDeviceList));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalIsUpgrade, page, &QuarnFuncWidget::onIsUpgrade));
}

void MainWindow::registerQuarnCommand(QuarnOperateType code, CommandHandler handler)
{
    m_quarnCommands.add(int(code), this, std::move(handler));
}

bool MainWindow::confirmTickedDevices()
{
    // The counts are read at the moment of the call, so the question matches the current ticks. A
    // caller has to drop its command when this returns false, as the handlers in
    // initDiscoveryPanels do.
    return TicksOutOfSight::confirm(m_quarnFuncWidget->checkedCount(), m_quarnFuncWidget->hiddenCheckedCount(), this);
}

bool MainWindow::isQuarnCommandAvailable(QuarnOperateType code) const
{
    // Refresh is answered without a look in the table, so it needs no registered handler.
    return code == QuarnOperateType::Refresh || m_quarnCommands.contains(int(code));
}

// Reflects the handlers registered up to this call; a code registered afterwards stays withdrawn
// until this runs again.
void MainWindow::offerDiscoveryCommands()
{
    // The discovery page refreshes itself; a code no button raises is passed over by the tool bar.
    for (int code = int(QuarnOperateType::Refresh) + 1; code < int(QuarnOperateType::End); ++code)
        m_quarnFuncWidget->toolBar()->setCommandAvailable(QuarnOperateType(code),
                                                          isQuarnCommandAvailable(QuarnOperateType(code)));
}

void MainWindow::onQuarnOperateBtnClickedShowDlg(QuarnOperateType code)
{
    m_quarnCommands.run(int(code), this);
}

// Every ticked discovered device, in row order, with the login typed on the discovery tool bar.
void MainWindow::onAddToDeviceList(const QString &userName, const QString &password)
{
    QVector<DeviceInfo> devices;
    for (const QUARN_DEVICE_INFO_V40 &record : m_quarnFuncWidget->getCheckedDevices()) {
        // Only the login, address and port are filled in; the other fields keep the defaults of
        // DeviceInfo. With no row ticked the loop adds nothing and importDevice receives an empty
        // list.
        DeviceInfo device;
        device.userName = userName;
        device.password = password;
        device.ip = quarnText(record.ipv4Address);
        device.port = record.port;
        devices.append(device);
    }
    // Set before the import, so that the flag already holds when the page takes the devices in.
    m_corvexWidget->setCheckOnlineUpgrade(false);
    m_corvexWidget->importDevice(devices);
}

// The cameras among the discovered devices, offered to the add-camera panel beside the device list's own.
QVector<DeviceInfo> MainWindow::discoveredCameras()
{
    QVector<DeviceInfo> cameras;
    for (const QUARN_DEVICE_INFO_V40 &record : m_quarnFuncWidget->getIpcDevices()) {
        // No user name or password is set here, unlike in onAddToDeviceList, so whoever uses these
        // entries has to supply the login. The description, software version and serial number are
        // carried over as well, which that method leaves out.
        DeviceInfo device;
        device.deviceName = quarnText(record.description);
        device.ip = quarnText(record.ipv4Address);
        device.port = record.port;
        device.software = quarnText(record.softwareVersion);
        device.serialNo = quarnShown(record.serialNumber);
        cameras.append(device);
    }
    return cameras;
}

} // namespace CorvexPlugin
