#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"

#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"
#include "ui/BaseWidget/AddIpcDialog/DeviceListWidget.h"
#include "ui/BaseWidget/AddIpcDialog/QuarnListWidget.h"
#include "kalui/ShareTools.h"
#include "ui_AddIpcDialog.h"

#include <QFile>
#include <QVBoxLayout>

namespace CorvexPlugin {

AddIpcDialog::AddIpcDialog(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::AddIpcDialog)
{
    ui->setupUi(contentWidget());
    initUi();
    initConnection();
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

    auto *layout = new QVBoxLayout(ui->widgetMain);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_singleIPWidget);
    layout->addWidget(m_ipSegmentWidget);
    layout->addWidget(m_portSegmentWidget);
    layout->addWidget(m_csvDeviceWidget);
    layout->addWidget(m_deviceListWidget);
    layout->addWidget(m_quarnListWidget);
    singleIPMode();

    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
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

    const auto confirm = &AddIpcDialog::onConfirmButtonClicked;
    CORVEX_CHECK_CONNECT(connect(m_singleIPWidget, &SingleIPWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_ipSegmentWidget, &IPSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_portSegmentWidget, &PortSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_csvDeviceWidget, &CsvDeviceWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, confirm));
}

void AddIpcDialog::hideAllPages()
{
    m_singleIPWidget->hide();
    m_ipSegmentWidget->hide();
    m_portSegmentWidget->hide();
    m_csvDeviceWidget->hide();
    m_deviceListWidget->hide();
    m_quarnListWidget->hide();
}

void AddIpcDialog::enterMode(int mode, QWidget *page)
{
    hideAllPages();
    if (mode == SingleIPMode)
        m_singleIPWidget->setInputFocus();
    else if (mode == IPSegmentMode)
        m_ipSegmentWidget->setInputFocus();
    else if (mode == PortSegmentMode)
        m_portSegmentWidget->setInputFocus();
    page->show();
    switch (mode) {
    case SingleIPMode: m_singleIPWidget->resetTips(); break;
    case IPSegmentMode: m_ipSegmentWidget->resetTips(); break;
    case PortSegmentMode: m_portSegmentWidget->resetTips(); break;
    case CsvMode: m_csvDeviceWidget->resetTips(); break;
    case DeviceListMode: m_deviceListWidget->resetTips(); break;
    case QuarnListMode: m_quarnListWidget->resetTips(); break;
    default: break;
    }
    m_mode = mode;
}

void AddIpcDialog::singleIPMode()
{
    enterMode(SingleIPMode, m_singleIPWidget);
}

void AddIpcDialog::ipSegmentMode()
{
    enterMode(IPSegmentMode, m_ipSegmentWidget);
}

void AddIpcDialog::portSegmentMode()
{
    enterMode(PortSegmentMode, m_portSegmentWidget);
}

void AddIpcDialog::csvMode()
{
    enterMode(CsvMode, m_csvDeviceWidget);
}

void AddIpcDialog::onFromDeviceListMode()
{
    enterMode(DeviceListMode, m_deviceListWidget);
}

void AddIpcDialog::onFromQuarnListMode()
{
    enterMode(QuarnListMode, m_quarnListWidget);
}

bool AddIpcDialog::checkCurrentPage()
{
    const QPoint origin(0, 0);
    switch (m_mode) {
    case SingleIPMode: return m_singleIPWidget->checkInput(origin);
    case IPSegmentMode: return m_ipSegmentWidget->checkInput(origin);
    case PortSegmentMode: return m_portSegmentWidget->checkInput(origin);
    case CsvMode: return m_csvDeviceWidget->checkInput(origin);
    case DeviceListMode: return m_deviceListWidget->checkInput();
    case QuarnListMode: return m_quarnListWidget->checkInput();
    default: return false;
    }
}

bool AddIpcDialog::collectSingleDevice(QVector<DeviceInfo> &devices)
{
    DeviceInfo device;
    if (!m_singleIPWidget->getDeviceInfo(device))
        return false;
    devices.append(device);
    return true;
}

bool AddIpcDialog::collectCurrentPage(QVector<DeviceInfo> &devices)
{
    switch (m_mode) {
    case SingleIPMode: return collectSingleDevice(devices);
    case IPSegmentMode: return m_ipSegmentWidget->getDeviceList(devices);
    case PortSegmentMode: return m_portSegmentWidget->getDeviceList(devices);
    case CsvMode: return m_csvDeviceWidget->getDeviceList(devices);
    case DeviceListMode: return m_deviceListWidget->getDeviceList(devices);
    case QuarnListMode: return m_quarnListWidget->getDeviceList(devices);
    default: return false;
    }
}

bool AddIpcDialog::add()
{
    QVector<DeviceInfo> devices;
    if (!collectCurrentPage(devices))
        return false;
    m_deviceList = devices;
    return true;
}

void AddIpcDialog::onConfirmButtonClicked()
{
    // A page that yields nothing has shown its reason; announcing now would hand over the last confirm's list.
    if (!checkCurrentPage() || !add())
        return;
    emit signalImportDevice();
}

void AddIpcDialog::setDeviceList(const QVector<DeviceInfo> &devices)
{
    m_deviceListWidget->setDeviceList(devices);
}

void AddIpcDialog::setQuarnDeviceList(const QVector<DeviceInfo> &devices)
{
    m_quarnListWidget->setDeviceList(devices);
}

void AddIpcDialog::getDeviceList(QVector<DeviceInfo> &devices, int &count) const
{
    devices = m_deviceList;
    count = 0;
}

void AddIpcDialog::reset()
{
    m_deviceListWidget->resetTips();
    m_quarnListWidget->resetTips();
    ui->radioIP->setChecked(true);
    emit ui->radioIP->clicked(false);
}

void AddIpcDialog::resetTips()
{
    m_singleIPWidget->resetTips();
    m_ipSegmentWidget->resetTips();
    m_portSegmentWidget->resetTips();
    m_csvDeviceWidget->resetTips();
}

void AddIpcDialog::showEvent(QShowEvent *event)
{
    m_csvDeviceWidget->clearInput();
    m_singleIPWidget->clearInput();
    m_ipSegmentWidget->clearInput();
    m_portSegmentWidget->clearInput();
    m_quarnListWidget->clearInput();
    ui->radioIP->setChecked(true);
    singleIPMode();
    BaseWidget::showEvent(event);
}

} // namespace CorvexPlugin
