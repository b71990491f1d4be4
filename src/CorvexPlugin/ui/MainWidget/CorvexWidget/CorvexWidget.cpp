// The page's construction, connections, start-up load, command dispatch and destruction.
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"

#include "ui_CorvexWidget.h"

#include "Common/Device/DeviceResult.h"
#include "Configure/ConfigToolSettings.h"
#include "Database/DatabaseHandler.h"
#include "controller/AddIpc/DeviceImporter.h"
#include "controller/AddIpc/IpcImporter.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "controller/Corvex/ParameterCorvexer.h"
#include "ui/SimpleWidget/RestoreDefaultDialog/RestoreDefaultDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexDelegate.h"
#include "ui/MainWidget/CorvexWidget/DamagedDatabasePrompt.h"
#include "ui/MainWidget/CorvexWidget/FastConfigHandover.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/Common/BatchRun.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/HeaderView.h"
#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"
#include "kalui/TableDelegate.h"
#include "kalui/TableView.h"
#include "kalui/TargetPath.h"
#include "kalui/WholeTextColumn.h"

namespace CorvexPlugin {

namespace {

// One width per column in DeviceListModel's order. initUi reads an entry for each column up to
// ColumnCount, so a new column needs its width added here.
const int kColumnWidths[] = {30, 70, 125, 125, 100, 60, 60, 145, 150, 160, 160, 100};

} // namespace

// Managers come first, then the widgets and models, then the connections between them, because
// connecting needs both ends to exist. The table stays empty at this point; its rows are read
// later by onInitModel.
CorvexWidget::CorvexWidget(QWidget *parent)
    : kalui::Widget(parent)
    , m_ui(new Ui::CorvexWidget)
{
    registerDeviceInfoMetaType();
    m_ui->setupUi(this);

    ConfigToolSettings settings;
    settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
    m_deviceThreads = ConfigToolSettings::getThreadCount();

    // The importer's construction reads the device reflect tables.
    m_deviceImporter = new DeviceImporter;
    m_deviceImporter->initThreads(m_deviceThreads);
    m_ipcImporter = new IpcImporter;

    // The upgrade thread setting is also the run number of the batch manager below, while the
    // template copy takes the device thread count.
    m_batchRunNumber = settings.getUpgradeThread();
    initUpgradeRun(settings.getServer());

    m_batchControlManager = new BatchControlManager;
    m_batchControlManager->initThreads(64);
    m_batchControlManager->setThreadsRunNumber(m_batchRunNumber);
    // The template copy runs as many devices at once as the importer.
    m_parameterCorvexer = new ParameterCorvexer;
    m_parameterCorvexer->initThreads(64);
    m_parameterCorvexer->setThreadsRunNumber(m_deviceThreads);

    initUi();
    initConnection();
    registerCommands();
    initFastConfig();
    // The credential key goes in before the timer can start the load, as the stored user names and
    // passwords cannot be read without it.
    m_tableStore->installCredentialKey();

    m_loadTimer.setSingleShot(true);
    CORVEX_CHECK_CONNECT(connect(&m_loadTimer, &QTimer::timeout, this, &CorvexWidget::onInitModel));
    // The load waits for the timer, so the constructor returns without touching the device
    // database. onInitModel may also be called earlier and then stops the timer.
    m_loadTimer.start(kLoadDelayMs);
    onSortTable(1);
}

// The managers have no parent and must be deleted by hand. The tool bar, the models and the table
// view are children of the page, which Qt deletes only after this body, so they still exist while
// the runs are being wound up.
CorvexWidget::~CorvexWidget()
{
    // A job still running would hand its result to a page that is gone.
    m_tableStore->waitForJob();
    // A local run's stored states go in before anything else goes.
    m_upgradeRun->commitLocalRun();
    stopManagers();
    delete m_ui;
}

void CorvexWidget::stopManagers()
{
    // Every pool is stopped, and its running tasks waited for, before its manager goes.
    m_deviceImporter->stop();
    delete m_deviceImporter;
    m_upgradeRun.reset();
    m_batchControlManager->onStop();
    delete m_batchControlManager;
    m_ipcImporter->stop();
    delete m_ipcImporter;
    delete m_parameterCorvexer;
    delete m_fastConfig; // waits for the after-add steps' running tasks
    m_fastConfig = nullptr;
}

void CorvexWidget::initUi()
{
    m_toolBar = new CorvexToolBar(this);
    m_ui->toolBarLayout->addWidget(m_toolBar);
    m_model = new DeviceListModel(this);
    initTableStore();
    m_tableView = new DeviceMultiPageTableView(this);
    m_searchProxy = new DeviceFilterProxyModel(this);
    m_searchProxy->setFilterKeyColumn(DeviceFilterProxyModel::SearchMode);
    // Sorting compares the model's sort keys instead of the displayed text. The role is set on
    // this proxy because it is the one the view sits on.
    m_searchProxy->setSortRole(DeviceListModel::SortKeyRole);
    kalui::TableView *view = m_tableView->GetTableView();
    m_delegate = new CorvexDelegate(view);
    m_pixmapDelegate = new kalui::MoreRightPixmapDelegate(view);
    m_filterProxy = new DeviceFilterProxyModel(this);
    m_filterProxy->setFilterKeyColumn(0);
    // The models are attached before the widths are set below, since a header without sections has
    // nothing to resize.
    chainModels();

    view->setItemDelegate(m_delegate);
    // A column's own delegate takes precedence over the view's, so CorvexDelegate does not paint
    // the operation and channel columns.
    view->setItemDelegateForColumn(DeviceListModel::OperationColumn, m_pixmapDelegate);
    view->setItemDelegateForColumn(DeviceListModel::ChannelColumn, m_pixmapDelegate);
    m_tableView->SetSortingEnabled(true, 0);
    for (int column = 0; column < DeviceListModel::ColumnCount; ++column)
        view->setColumnWidth(column, kColumnWidths[column]);
    // Serials read whole, so that two devices never read alike.
    new kalui::WholeTextColumn(view, DeviceListModel::SerialColumn, m_model);
    // With a header of another class the cast gives null, and the table works without header
    // sorting, tick-all and filter icons.
    if (auto *header = qobject_cast<kalui::HeaderView *>(view->horizontalHeader())) {
        CORVEX_CHECK_CONNECT(
            connect(header, &kalui::HeaderView::SiganlHeaderSectionClicked, this, &CorvexWidget::onSortTable));
        // The lambda turns the header's int into a Qt::CheckState and so picks the overload that
        // ticks by state, not the one that takes an index.
        CORVEX_CHECK_CONNECT(connect(header, &kalui::HeaderView::SignalHeaderCheckStateChanged, this,
                                     [this](int state) { onItemCheckChanged(Qt::CheckState(state)); }));
        CORVEX_CHECK_CONNECT(
            connect(header, &kalui::HeaderView::SignalPixmapClieked, this, &CorvexWidget::onPixmapClicked));
    }
    m_ui->deviceListLayout->addWidget(m_tableView);
    // Puts the tool bar into its state for no ticked rows, as no tick has been reported yet.
    m_toolBar->setSelectedRows(0, QVector<DeviceCategory>());
}

// Rows pass from the model through the column filter and then the search to the view. An index
// from the view therefore has to be mapped back through both proxies before it names a row of
// m_model.
void CorvexWidget::chainModels()
{
    m_filterProxy->setSourceModel(m_model);
    m_searchProxy->setSourceModel(m_filterProxy);
    m_tableView->SetModel(m_searchProxy);
}

void CorvexWidget::initConnection()
{
    CORVEX_CHECK_CONNECT(
        connect(m_toolBar, &CorvexToolBar::signalOperateBtnClicked, this, &CorvexWidget::onOperateBtnClickedShowDlg));
    CORVEX_CHECK_CONNECT(connect(m_toolBar, &CorvexToolBar::signalExportCsvConfirmButtonClicked, this,
                                 &CorvexWidget::onExportCsvConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(m_toolBar, &CorvexToolBar::signalSearchTextChanged, this, &CorvexWidget::onSearchTextChanged));
    CORVEX_CHECK_CONNECT(connect(m_model, &DeviceListModel::signalDeviceNum, this, &CorvexWidget::onSetDeviceNumber));
    CORVEX_CHECK_CONNECT(
        connect(m_deviceImporter, &DeviceImporter::signalDeviceAdd, this, &CorvexWidget::onDeviceAdded));
    // The same signal is connected twice, and slots run in the order of connection: the page
    // handles the device in onDeviceAdded first, and only then do listeners of the page's own
    // signal hear of it.
    CORVEX_CHECK_CONNECT(
        connect(m_deviceImporter, &DeviceImporter::signalDeviceAdd, this, &CorvexWidget::signalDeviceAdded));
    CORVEX_CHECK_CONNECT(connect(m_deviceImporter, &DeviceImporter::signalPackageQueryFailed, this,
                                 [this](const QString &ip, int port, int code) {
                                     // A one-key run names the cause in the device's row of its upgrade step.
                                     if (fastConfigFlag())
                                         m_upgradeRun->setPackageCheckCause(ip, port, code);
                                     else
                                         onShowError(ip, port, KindFileStage, ItemWholeDevice, WholeDeviceChannel,
                                                     code);
                                 }));
    // The camera importer's results go straight out as error rows, whereas those of the batch
    // manager below pass through onChannelControlResult, which also sets the device row's state.
    CORVEX_CHECK_CONNECT(
        connect(m_ipcImporter, &IpcImporter::signalChannelControlResult, this, &CorvexWidget::signalShowError));
    CORVEX_CHECK_CONNECT(
        connect(m_ipcImporter, &IpcImporter::signalDevicesAddFinished, this, &CorvexWidget::onRefresh));
    CORVEX_CHECK_CONNECT(connect(m_batchControlManager, &BatchControlManager::signalChannelControlResult, this,
                                 &CorvexWidget::onChannelControlResult));
    CORVEX_CHECK_CONNECT(connect(m_batchControlManager, &BatchControlManager::signalChannelConfigProgressResult, this,
                                 &CorvexWidget::onTemplateConfigResult));
    CORVEX_CHECK_CONNECT(connect(m_batchControlManager, &BatchControlManager::signalDeviceAdded_OSD, this,
                                 &CorvexWidget::onAddDevice_OSD));
    CORVEX_CHECK_CONNECT(connect(m_batchControlManager, &BatchControlManager::signalDeviceCancelled, this,
                                 &CorvexWidget::onDeviceCancelled));
    // Template results from both managers end in the same slot, so a change there affects both
    // kinds of run.
    CORVEX_CHECK_CONNECT(connect(m_parameterCorvexer, &ParameterCorvexer::signalCorvexParaResult, this,
                                 &CorvexWidget::onTemplateConfigResult));
    CORVEX_CHECK_CONNECT(
        connect(m_tableView, &kalui::CMultiPageTableView::signalClicked, this, &CorvexWidget::onViewClicked));
    // The model takes the new port list first, then onConfigPort stores it in the database.
    CORVEX_CHECK_CONNECT(connect(this, &CorvexWidget::signalConfigPort, m_model, &DeviceListModel::onConfigPort));
    CORVEX_CHECK_CONNECT(connect(this, &CorvexWidget::signalConfigPort, this, &CorvexWidget::onConfigPort));
}

void CorvexWidget::onInitModel()
{
    if (m_loaded)
        return;
    // Set before the prompt and the wait below, so that a second call made while this one is still
    // busy returns at once instead of filling the table twice.
    m_loaded = true;
    m_loadTimer.stop();
    // The database is opened first, since both the damage prompt and the fill depend on it.
    DatabaseHandler::instance()->openDatabase(kalui::GetTargetPathFile(QStringLiteral("DeviceInfoDB.db")));
    DamagedDatabasePrompt::offerFreshStart(this);

    BatchRun run(this, "onInitModel");
    // The end signal is connected before the fill starts, so a fill that ends quickly cannot be
    // missed by the wait.
    run.endOn(this, &CorvexWidget::signalStopChase);
    m_tableStore->startFill();
    run.wait();

    // The steps from here on need the filled table: the page display, the tick state, the offer to
    // resume an interrupted upgrade and the row count for the key warning.
    m_tableView->UpdatePage();
    onItemCheckChanged(QModelIndex(), 0);
    emit signalShowInquiryIfDialog();
    m_upgradeRun->offerInterruptedUpgrade();
    warnAboutLostKey(m_model->rowCount());
}

void CorvexWidget::warnAboutLostKey(int storedDevices)
{
    // With no stored devices a new key loses nothing, so a first start shows no warning.
    if (storedDevices == 0 || !m_tableStore->credentialsLost())
        return;
    ShareTools::debugMessage(QStringLiteral("CorvexWidget: the credential key is new or missing while %1 devices "
                                            "are stored; their user names and passwords cannot be read")
                                 .arg(storedDevices));
    TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                  tr("The key file \"DESetup.xml\" was lost or cannot be read, so the stored user "
                                     "names and passwords cannot be read. Please enter them again."),
                                  this);
}

void CorvexWidget::setToolBarVisible(bool visible)
{
    m_toolBar->setVisible(visible);
}

void CorvexWidget::replaceToolBar(bool show, QWidget *other)
{
    // The other widget may be null in both directions. When the tool bar comes back the other
    // widget is only hidden; it stays in the layout, where a hidden widget takes no room.
    if (show) {
        if (m_toolBar->isHidden()) {
            m_ui->toolBarLayout->addWidget(m_toolBar);
            m_toolBar->show();
        }
        if (other)
            other->hide();
        return;
    }
    if (m_toolBar->isVisible())
        m_toolBar->hide();
    if (other)
        m_ui->toolBarLayout->addWidget(other);
}

// Makes the page the runner of these seven codes. The handlers capture the page, which is sound
// because the table is its member and goes with it.
void CorvexWidget::registerCommands()
{
    const auto own = [this](ToolBarOperateType code, CommandTable::Handler handler) {
        m_commands.add(code, this, std::move(handler));
    };
    own(CheckUpgrade, [this] { checkUpgrade(); });
    own(Reboot, [this] { reboot(); });
    own(RestoreDefault, [this] {
        RestoreDefaultDialog dialog(this);
        // Closing the dialog without accepting sends nothing to the devices.
        if (kalui::ExecModal(&dialog) == QDialog::Accepted)
            restore(dialog.getRestoreType(), dialog.isRebootChecked());
    });
    own(WiperOpen, [this] { openCloseWiper(true); });
    own(WiperClose, [this] { openCloseWiper(false); });
    own(SchoolTime, [this] { schoolTime(); });
    own(DownloadCert, [this] { downloadCert(); });
}

void CorvexWidget::setCommandAvailable(ToolBarOperateType code, bool available)
{
    m_toolBar->setCommandAvailable(code, available);
}

void CorvexWidget::onOperateBtnClickedShowDlg(ToolBarOperateType code)
{
    // Without a current row, a later onRefresh reads all ticked rows again instead of a single
    // one.
    m_currentRow = -1;
    // Asked before any panel opens, as on the discovery page; the command's own question comes after.
    if (changesTickedDevices(code) && !confirmTickedDevices())
        return;
    // False means that another object registered the code or that it has no handler; either way it
    // goes out as a signal for the window. For example, Reboot runs here and emits nothing.
    if (!m_commands.run(code, this))
        emit signalOperateBtnClickedShowDlg(code);
}

// Only the type and model columns have a filter panel; a click on another section's icon does
// nothing.
void CorvexWidget::onPixmapClicked(int section)
{
    if (section == DeviceListModel::TypeColumn)
        emit signalOperateBtnClickedShowDlg(DeviceClassFilter);
    else if (section == DeviceListModel::ModelColumn)
        emit signalOperateBtnClickedShowDlg(DeviceTypeFilter);
}

void CorvexWidget::onRefresh()
{
    // A current row of -1 stands for no single row, so the refresh covers the ticked ones.
    if (m_currentRow == -1)
        refresh();
    else
        refresh(m_currentRow);
}

void CorvexWidget::onConfigPort(int id, const QVector<int> &ports)
{
    // A failed write is only logged. The model has already taken the ports by then, so the table
    // and the database may differ until the next successful write.
    if (!DatabaseHandler::instance()->updateDevicePort(id, ports))
        ShareTools::debugMessage(QStringLiteral("CorvexWidget: the port list of device %1 was not stored: %2")
                                     .arg(id)
                                     .arg(DatabaseHandler::instance()->lastError()));
}

void CorvexWidget::onSetDeviceNumber(int count)
{
    // The count is a placeholder inside the translated text, so each language can put it where it
    // belongs.
    m_toolBar->setTotalNumberText(tr("Total number: %1").arg(count));
}

} // namespace CorvexPlugin
