/*
 * Builds six input pages, one for each way of naming devices, and routes user actions to them. The
 * radio buttons and the public mode slots go through the inherited enterMode(), while Return in a
 * page and the confirm button both end in the inherited onConfirmButtonClicked(). Collected
 * records are read back through getDeviceList(), but the port range is asked straight from its
 * page. Every showing starts over in single-address mode.
 */
#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"

#include "ui/BaseWidget/AddDeviceDialog/CsvDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/ExcelDeviceWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/IPSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/ImportClientWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/PortSegmentWidget.h"
#include "ui/BaseWidget/AddDeviceDialog/SingleIPWidget.h"
#include "kalui/ShareTools.h"
#include "ui_AddDeviceDialog.h"

namespace CorvexPlugin {

AddDeviceDialog::AddDeviceDialog(QWidget *parent)
    : AddPagesDialog(parent)
    , ui(new Ui::AddDeviceDialog)
{
    ui->setupUi(contentWidget());
    setTitle(tr("Add to Device List"));
    ui->radioIP->setChecked(true);
    // Must run before initConnection(), which connects to the page pointers filled in here.
    createPages();
    singleIPMode();
    ui->radioTessio->hide();

    loadStyleSheet();
    ui->radioTessio->hide();

    initConnection();
    // Runs singleIPMode() through the connection just made; setChecked() above could not, since it
    // does not emit clicked().
    emit ui->radioIP->clicked(false);
}

AddDeviceDialog::~AddDeviceDialog()
{
    // Frees just the generated form object; the widgets it set up belong to their Qt parents.
    delete ui;
}

void AddDeviceDialog::createPages()
{
    m_singleIPWidget = new SingleIPWidget(this);
    m_ipSegmentWidget = new IPSegmentWidget(this);
    m_portSegmentWidget = new PortSegmentWidget(this);
    m_csvDeviceWidget = new CsvDeviceWidget(this);
    m_importClientWidget = new ImportClientWidget(this);
    m_excelDeviceWidget = new ExcelDeviceWidget(this);
    // Each page is registered under its Mode value, not its place in the list: the values have a
    // gap, so the sixth page has key 7, not 5.
    setPages(ui->widgetMain,
             {{SingleIPMode, m_singleIPWidget},
              {IPSegmentMode, m_ipSegmentWidget},
              {PortSegmentMode, m_portSegmentWidget},
              {CsvMode, m_csvDeviceWidget},
              {ClientDatabaseMode, m_importClientWidget},
              {ExcelMode, m_excelDeviceWidget}});
}

void AddDeviceDialog::initConnection()
{
    // clicked() is used rather than toggled(), so checking a button from code enters no mode, and
    // neither does the button that loses its check.
    CORVEX_CHECK_CONNECT(connect(ui->radioIP, &QRadioButton::clicked, this, &AddDeviceDialog::singleIPMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioIPSegment, &QRadioButton::clicked, this, &AddDeviceDialog::ipSegmentMode));
    CORVEX_CHECK_CONNECT(
        connect(ui->radioPortSegment, &QRadioButton::clicked, this, &AddDeviceDialog::portSegmentMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioBatchImport, &QRadioButton::clicked, this, &AddDeviceDialog::csvMode));
    CORVEX_CHECK_CONNECT(connect(ui->radioExcel, &QRadioButton::clicked, this, &AddDeviceDialog::excelMode));

    // One handler serves all sources, so Return in a field and the confirm button take the same
    // path.
    const auto confirm = &AddDeviceDialog::onConfirmButtonClicked;
    CORVEX_CHECK_CONNECT(connect(m_singleIPWidget, &SingleIPWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_ipSegmentWidget, &IPSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_portSegmentWidget, &PortSegmentWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_csvDeviceWidget, &CsvDeviceWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_importClientWidget, &ImportClientWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(m_excelDeviceWidget, &ExcelDeviceWidget::signalEnterHited, this, confirm));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalConfirmButtonClicked, this, confirm));
}

void AddDeviceDialog::singleIPMode()
{
    enterMode(SingleIPMode);
}

void AddDeviceDialog::ipSegmentMode()
{
    enterMode(IPSegmentMode);
}

void AddDeviceDialog::portSegmentMode()
{
    enterMode(PortSegmentMode);
}

void AddDeviceDialog::csvMode()
{
    enterMode(CsvMode);
}

void AddDeviceDialog::clientDatabaseMode()
{
    enterMode(ClientDatabaseMode);
}

void AddDeviceDialog::excelMode()
{
    enterMode(ExcelMode);
}

void AddDeviceDialog::getDeviceList(QVector<DeviceInfo> &devices) const
{
    devices = collectedDevices();
}

bool AddDeviceDialog::getPortSegmentParameters(QString &ip, int &startPort, int &endPort, QString &userName,
                                               QString &password) const
{
    // Reads the port page directly, whatever mode is current and without a confirm having stored
    // anything.
    return m_portSegmentWidget->getParameters(ip, startPort, endPort, userName, password);
}

void AddDeviceDialog::resetTips()
{
    // Names all modes, so tips on pages other than the current one go too; a new mode has to be
    // added here as well as in createPages().
    resetPageTips({SingleIPMode, IPSegmentMode, PortSegmentMode, CsvMode, ClientDatabaseMode, ExcelMode});
}

void AddDeviceDialog::showEvent(QShowEvent *event)
{
    m_csvDeviceWidget->clearInput();
    m_singleIPWidget->clearInput();
    m_ipSegmentWidget->clearInput();
    m_portSegmentWidget->clearInput();
    m_excelDeviceWidget->clearInput();
    ui->radioIP->setChecked(true);
    // Needed beside setChecked(), which emits no clicked() and so would leave the previous mode in
    // place under a checked address button.
    singleIPMode();
    AddPagesDialog::showEvent(event);
}

} // namespace CorvexPlugin
