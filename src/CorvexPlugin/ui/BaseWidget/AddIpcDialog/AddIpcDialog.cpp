/*
 * Assembles six ways of naming cameras into one panel, each a page registered under a mode number.
 * A radio button click leads to a mode slot and on to enterMode(), which swaps the page in front.
 * Enter on one of the four typed or file pages and the frame's confirm button both end in the
 * inherited onConfirmButtonClicked(), which checks the page in front, stores its records and
 * announces them. The construction order matters: pages must exist before they are connected, and
 * be registered before a mode is entered.
 */
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"

#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"
#include "ui/BaseWidget/AddIpcDialog/DeviceListWidget.h"
#include "ui/BaseWidget/AddIpcDialog/QuarnListWidget.h"
#include "kalui/ShareTools.h"
#include "ui_AddIpcDialog.h"

namespace CorvexPlugin {

AddIpcDialog::AddIpcDialog(QWidget *parent)
    : AddPagesDialog(parent)
    , ui(new Ui::AddIpcDialog)
{
    // contentWidget() creates the frame's inner widget on this first call, so the form is built
    // inside the frame and not over its title and button bars.
    ui->setupUi(contentWidget());
    initUi();
    initConnection();
    // Emitted by hand to run the connected singleIPMode(); it has an effect only after
    // initConnection().
    emit ui->radioIP->clicked(false);
}

AddIpcDialog::~AddIpcDialog()
{
    delete ui;
}

void AddIpcDialog::initUi()
{
    setTitle(tr("Add IPC"));
    ui->radioIP->setChecked(true);

    m_singleIPWidget = new SingleIPWidget(this);
    m_singleIPWidget->hideOfflineAddBox();
    m_ipSegmentWidget = new IPSegmentWidget(this);
    m_ipSegmentWidget->hideOfflineAddBox();
    m_portSegmentWidget = new PortSegmentWidget(this);
    m_portSegmentWidget->hideOfflineAddBox();
    m_csvDeviceWidget = new CsvDeviceWidget(this);
    m_csvDeviceWidget->hideOfflineAddBox();
    m_deviceListWidget = new DeviceListWidget(this);
    m_quarnListWidget = new QuarnListWidget(this);

    // The map keys are the numbers enterMode() looks up, so each mode used by a slot needs an
    // entry here.
    setPages(ui->widgetMain,
             {{SingleIPMode, m_singleIPWidget},
              {IPSegmentMode, m_ipSegmentWidget},
              {PortSegmentMode, m_portSegmentWidget},
              {CsvMode, m_csvDeviceWidget},
              {DeviceListMode, m_deviceListWidget},
              {QuarnListMode, m_quarnListWidget}});
    singleIPMode();
    loadStyleSheet();
}

void AddIpcDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(ui->radioIP, &QRadioButton::clicked, this, &AddIpcDialog::singleIPMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioIPSegment, &QRadioButton::clicked, this, &AddIpcDialog::ipSegmentMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioPortSegment, &QRadioButton::clicked, this, &AddIpcDialog::portSegmentMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioBatchImport, &QRadioButton::clicked, this, &AddIpcDialog::csvMode));
    CORVEX_CHECK_CONNECT(
        connect(ui->radioDeviceList, &QRadioButton::clicked, this, &AddIpcDialog::onFromDeviceListMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioquarn, &QRadioButton::clicked, this, &AddIpcDialog::onFromQuarnListMode));

    // One slot serves all sources because it acts on the current mode and not on the sender. The
    // two picker pages have no Enter connection and are confirmed by the button.
    const auto confirm = &AddIpcDialog::onConfirmButtonClicked;
    CORVEX_CHECK_CONNECT(connect(m_singleIPWidget, &SingleIPWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_ipSegmentWidget, &IPSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_portSegmentWidget, &PortSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_csvDeviceWidget, &CsvDeviceWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, confirm));
}

void AddIpcDialog::singleIPMode()
{
    enterMode(SingleIPMode);
}

void AddIpcDialog::ipSegmentMode()
{
    enterMode(IPSegmentMode);
}

void AddIpcDialog::portSegmentMode()
{
    enterMode(PortSegmentMode);
}

void AddIpcDialog::csvMode()
{
    enterMode(CsvMode);
}

void AddIpcDialog::onFromDeviceListMode()
{
    enterMode(DeviceListMode);
}

void AddIpcDialog::onFromQuarnListMode()
{
    enterMode(QuarnListMode);
}

void AddIpcDialog::setDeviceList(const QVector<DeviceInfo> &devices)
{
    m_deviceListWidget->setDeviceList(devices);
}

void AddIpcDialog::setQuarnDeviceList(const QVector<DeviceInfo> &devices)
{
    m_quarnListWidget->setDeviceList(devices);
}

// Replaces the caller's vector, so records it held before are lost.
void AddIpcDialog::getDeviceList(QVector<DeviceInfo> &devices, int &count) const
{
    devices = collectedDevices();
    count = 0;
}

// setChecked() does not emit clicked, so the signal is sent explicitly to bring the page in line
// with the button. The pickers' tips are cleared here because resetTips() leaves them out.
void AddIpcDialog::reset()
{
    resetPageTips({DeviceListMode, QuarnListMode});
    ui->radioIP->setChecked(true);
    emit ui->radioIP->clicked(false);
}

// Runs from the frame's resetAndShow() before the panel is shown; covers the typed and file pages
// only.
void AddIpcDialog::resetTips()
{
    resetPageTips({SingleIPMode, IPSegmentMode, PortSegmentMode, CsvMode});
}

// Each show starts with empty inputs on the first page. The managed-device picker is not touched
// and the discovered-device picker loses only its typed login, so ticks in both last until their
// rows are replaced.
void AddIpcDialog::showEvent(QShowEvent *event)
{
    m_csvDeviceWidget->clearInput();
    m_singleIPWidget->clearInput();
    m_ipSegmentWidget->clearInput();
    m_portSegmentWidget->clearInput();
    m_quarnListWidget->clearInput();
    ui->radioIP->setChecked(true);
    singleIPMode();
    AddPagesDialog::showEvent(event);
}

} // namespace CorvexPlugin
