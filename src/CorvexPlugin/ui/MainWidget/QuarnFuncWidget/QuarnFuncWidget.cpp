// The discovery page's table: reports into rows and cached records, the device count, the tool bar's states,
// search, sorting, the header guard, the double click and the hand-over of records to the window.
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"

#include "ui/Common/ColumnFit.h"
#include "ui_QuarnFuncWidget.h"

#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/Common/DeviceList/TicksOutOfSight.h"
#include "ui/MainWidget/CorvexWidget/SliceRunner.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/HeaderView.h"
#include "kalui/ShareTools.h"
#include "kalui/TableDelegate.h"
#include "kalui/WholeTextColumn.h"

#include <QDesktopServices>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMutexLocker>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace CorvexPlugin {

namespace {
// Rows listed per piece of the sliced table work: a piece lists its rows as one insertion. Sorted by the ID they
// all land at the end of the view; sorted by another column they land apart, and the proxy and the row header take
// each as an insertion of its own (about 0.4 ms each at the page's bound): fewer a piece, so that a slice still
// ends in time.
constexpr int kRowsPerPiece = 256;
constexpr int kRowsPerSortedPiece = 32;
// A pass over the rows costs the table's views a repaint (a removal pass also a walk over every row) however few rows
// change: passes come at most this often, so that announces and goodbyes arriving one by one gather into few passes.
// A backlog of additions (after a refresh, say) goes on in pieces without a pause.
constexpr int kRowPassPauseMs = 100;
const int kColumnWidths[QuarnFuncModel::ColumnCount] = {30,  50,  120, 80,  110, 50,  140, 110, 85,  150, 110,
                                                        130, 130, 135, 150, 160, 160, 130, 120, 120, 120, 120};
} // namespace

QuarnFuncWidget::QuarnFuncWidget(QWidget *parent)
    : kalui::Widget(parent)
    , m_ui(new Ui::QuarnFuncWidget)
{
    m_ui->setupUi(this);
    initUi();
    initData();
}

QuarnFuncWidget::~QuarnFuncWidget()
{
    waitForExports();
    delete m_quarnHandler;
    delete m_deviceCache;
    delete m_ui;
}

void QuarnFuncWidget::initUi()
{
    m_toolBar = new QuarnToolBar(this);
    // The window may be narrower than all the buttons: the bar is then cut at the right, not the window widened.
    m_toolBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_ui->toolBarLayout->addWidget(m_toolBar);
    m_toolBar->setTotalNumberText(tr("Total number: %1").arg(0));
    m_toolBar->setButtonsBySelection(0);

    m_limitNotice = new TipMessageItem(this);
    m_limitNotice->setObjectName(QStringLiteral("deviceLimitNotice"));
    m_limitNotice->hide();
    m_ui->tableLayout->addWidget(m_limitNotice);
    m_exportNotice = new TipMessageItem(this);
    m_exportNotice->setObjectName(QStringLiteral("guidExportNotice"));
    m_exportNotice->hide();
    m_ui->tableLayout->addWidget(m_exportNotice);

    m_view = new QuarnFuncView(this);
    m_view->setItemDelegate(new kalui::TreeViewWithLeftPixmapDelegate(m_view));
    m_view->setObjectName(QStringLiteral("m_quarnFuncView"));
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(QuarnFuncModel::IdColumn, Qt::AscendingOrder);
    CORVEX_CHECK_CONNECT(
        connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &QuarnFuncWidget::onSortTable));
    m_ui->tableLayout->addWidget(m_view);
}

void QuarnFuncWidget::initData()
{
    m_quarnHandler = new QuarnHandler;
    m_deviceCache = new QuarnDeviceCache(QuarnHandler::deviceLimit());
    m_model = new QuarnFuncModel(this);
    m_slices = new SliceRunner(this);
    m_rowPause = new QTimer(this);
    m_rowPause->setSingleShot(true);
    m_proxyModel = new QuarnFuncProxyModel(m_model, this);
    // The view sorts by ID from the start: by each row's place.
    m_proxyModel->setSortRole(QuarnFuncModel::RowNumberRole);
    m_view->setModel(m_proxyModel);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connectSignalAndSolt();
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/QUARNFunction.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    for (int column = 0; column < QuarnFuncModel::ColumnCount; ++column)
        m_view->setColumnWidth(column, kColumnWidths[column]);
    ColumnFit::toTexts(m_view->horizontalHeader(), QuarnFuncModel::ActivateColumn,
                       {QuarnFuncModel::tr("Not activated"), QuarnFuncModel::tr("Activated")});
    // Serials and MACs read whole, so that two devices never read alike.
    for (int column : {QuarnFuncModel::SerialColumn, QuarnFuncModel::MacColumn})
        new kalui::WholeTextColumn(m_view, column, m_model);
}

void QuarnFuncWidget::connectSignalAndSolt()
{
    QuarnHandler::registerMetaTypes();
    qRegisterMetaType<CorvexPlugin::QuarnOperateType>("CorvexPlugin::QuarnOperateType");
    CORVEX_CHECK_CONNECT(
        connect(m_quarnHandler, &QuarnHandler::signalDeviceOnline, this, &QuarnFuncWidget::onDeviceLogin));
    CORVEX_CHECK_CONNECT(
        connect(m_quarnHandler, &QuarnHandler::signalDeviceOffline, this, &QuarnFuncWidget::onDeviceLogout));
    CORVEX_CHECK_CONNECT(
        connect(m_quarnHandler, &QuarnHandler::signalDeviceUpdate, this, &QuarnFuncWidget::onDeviceUpdate));
    CORVEX_CHECK_CONNECT(connect(m_toolBar, &QuarnToolBar::signalOperateBtnClicked, this,
                                 &QuarnFuncWidget::onQuarnOperateBtnClickedShowDlg));
    CORVEX_CHECK_CONNECT(connect(m_toolBar, &QuarnToolBar::signalLogIn, this, &QuarnFuncWidget::onLogin));
    CORVEX_CHECK_CONNECT(
        connect(m_toolBar, &QuarnToolBar::signalSearchTextChanged, this, &QuarnFuncWidget::onSearchTextChanged));
    CORVEX_CHECK_CONNECT(
        connect(m_view, &QAbstractItemView::doubleClicked, this, &QuarnFuncWidget::onDoubleClickAction));
    CORVEX_CHECK_CONNECT(
        connect(m_view->horizontalHeader(), &QHeaderView::sectionMoved, this, &QuarnFuncWidget::onHeaderCountChanged));
    CORVEX_CHECK_CONNECT(
        connect(m_view->horizontalHeader(), &QHeaderView::sectionPressed, this, &QuarnFuncWidget::onHeaderPress));
    CORVEX_CHECK_CONNECT(
        connect(m_model, &QuarnFuncModel::signalTicksChanged, this, &QuarnFuncWidget::onItemCheckChanged));
    CORVEX_CHECK_CONNECT(connect(m_rowPause, &QTimer::timeout, this, &QuarnFuncWidget::scheduleRows));
}

bool QuarnFuncWidget::start()
{
    // The page holds as many devices as the library knows at once: when the library turns new ones away, the
    // page's list is full and says so.
    m_deviceCache->setLimit(QuarnHandler::deviceLimit());
    updateLimitNotice();
    return m_quarnHandler->start();
}

void QuarnFuncWidget::stop()
{
    m_quarnHandler->stop();
}

MutilColumnFilterProxyModel *QuarnFuncWidget::proxyModel() const
{
    return m_proxyModel;
}

QString QuarnFuncWidget::cellText(int row, int column) const
{
    return m_model->text(row, column);
}

bool QuarnFuncWidget::isChecked(int row) const
{
    return m_model->isChecked(row);
}

int QuarnFuncWidget::checkedCount() const
{
    return m_model->checkedCount();
}

int QuarnFuncWidget::hiddenCheckedCount() const
{
    QVector<QModelIndex> ticked;
    ticked.reserve(m_model->checkedCount());
    for (int row = 0; row < m_model->rowCount() && ticked.size() < m_model->checkedCount(); ++row) {
        if (m_model->isChecked(row))
            ticked.append(m_proxyModel->mapFromSource(m_model->index(row, QuarnFuncModel::CheckColumn)));
    }
    return TicksOutOfSight::count(m_view, ticked);
}

void QuarnFuncWidget::uncheckAll()
{
    m_model->untickAll();
    evaluateTicks();
}

QUARN_DEVICE_INFO_V40 QuarnFuncWidget::getDevice(int row)
{
    QUARN_DEVICE_INFO_V40 record;
    std::memset(&record, 0, sizeof(record));
    if (!m_deviceCache->getDevice(m_model->macKey(row), record))
        std::memset(&record, 0, sizeof(record));
    return record;
}

QVector<QUARN_DEVICE_INFO_V40> QuarnFuncWidget::getCheckedDevices()
{
    QVector<QUARN_DEVICE_INFO_V40> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isChecked(row))
            devices.append(getDevice(row));
    }
    return devices;
}

QUARN_DEVICE_INFO_V40 QuarnFuncWidget::getCurrentDevice()
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (isChecked(row))
            return getDevice(row);
    }
    QUARN_DEVICE_INFO_V40 none;
    std::memset(&none, 0, sizeof(none));
    return none;
}

QVector<QUARN_DEVICE_INFO_V40> QuarnFuncWidget::getIpcDevices()
{
    QVector<QUARN_DEVICE_INFO_V40> devices;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QUARN_DEVICE_INFO_V40 record = getDevice(row);
        if (record.digitalChannelCount <= 1)
            devices.append(record);
    }
    return devices;
}

void QuarnFuncWidget::updateDeviceCount()
{
    m_toolBar->setTotalNumberText(tr("Total number: %1").arg(m_model->rowCount()));
    updateLimitNotice();
}

void QuarnFuncWidget::updateLimitNotice()
{
    const bool full = m_deviceCache->isFull();
    if (full)
        m_limitNotice->setText(tr("The list is full: it holds at most %1 devices. Further devices found are not "
                                  "listed until some of these have gone.")
                                   .arg(m_deviceCache->limit()));
    m_limitNotice->setVisible(full);
}

void QuarnFuncWidget::onManualUpdate()
{
    m_exportNotice->hide();
    m_quarnHandler->clearup();
    m_deviceCache->clear();
    m_pendingAdds.clear();
    m_nextAdd = 0;
    m_pendingRemovals.clear();
    m_rowPause->stop();
    m_model->removeRows(0, m_model->rowCount());
    m_toolBar->setTotalNumberText(tr("Total number: %1").arg(0));
    updateLimitNotice();
    m_toolBar->setButtonsBySelection(0);
    m_quarnHandler->sendInquiry();
}

void QuarnFuncWidget::onQuarnOperateBtnClickedShowDlg(QuarnOperateType type)
{
    if (type == QuarnOperateType::Refresh)
        onManualUpdate();
    else
        emit signalQuarnOperateBtnClickedShowDlg(type);
}

// The cache takes the record at once; the row follows in the next slice, built from the record cached then.
void QuarnFuncWidget::onDeviceLogin(QUARN_DEVICE_INFO_V40 struDevInfo)
{
    const QString key = quarnMacKey(struDevInfo);
    if (m_deviceCache->containsMac(key))
        return;
    if (!m_deviceCache->append(struDevInfo)) {
        updateLimitNotice();
        return;
    }
    m_pendingAdds.append(key);
    scheduleRows();
}

void QuarnFuncWidget::onDeviceLogout(QUARN_DEVICE_INFO_V40 struDevInfo)
{
    const QString key = quarnMacKey(struDevInfo);
    m_deviceCache->remove(key);
    // A device not listed yet is passed over when its turn comes: the cache no longer has it.
    if (m_model->rowOf(key) >= 0)
        m_pendingRemovals.append(key);
    scheduleRows();
}

void QuarnFuncWidget::onDeviceUpdate(QUARN_DEVICE_INFO_V40 struDevInfo)
{
    // The cache first: whoever the rewritten row notifies finds the new record there.
    m_deviceCache->replace(struDevInfo);
    m_model->updateDevice(&struDevInfo);
}

void QuarnFuncWidget::scheduleRows()
{
    // While passes pause, the pause starts the next run.
    if (!m_slices->isRunning() && !m_rowPause->isActive())
        m_slices->start([this] { return applyPendingRows(); }, nullptr);
}

bool QuarnFuncWidget::applyPendingRows()
{
    {
        QMutexLocker lock(&m_mutex);
        const bool startsPass = !m_pendingRemovals.isEmpty() || m_nextAdd == 0;
        if (startsPass && pausesBeforePass())
            return false;
        // Every pass takes what waits of both, removals first: a device that left and came back gets a fresh row,
        // and a new device waits no longer than a pass however steadily others leave.
        if (!m_pendingRemovals.isEmpty())
            removePendingRows();
        addPendingPiece();
    }
    updateDeviceCount();
    return !m_pendingRemovals.isEmpty() || !m_pendingAdds.isEmpty();
}

bool QuarnFuncWidget::pausesBeforePass()
{
    const qint64 pauseLeft = kRowPassPauseMs - m_sinceRowPass.elapsed();
    if (!m_sinceRowPass.isValid() || pauseLeft <= 0)
        return false;
    m_rowPause->start(static_cast<int>(pauseLeft));
    return true;
}

void QuarnFuncWidget::addPendingPiece()
{
    if (m_pendingAdds.isEmpty())
        return;
    const bool byId = m_proxyModel->sortColumn() <= QuarnFuncModel::IdColumn;
    const int end = qMin(m_nextAdd + (byId ? kRowsPerPiece : kRowsPerSortedPiece), m_pendingAdds.size());
    QVector<QUARN_DEVICE_INFO_V40> records;
    records.reserve(end - m_nextAdd);
    QUARN_DEVICE_INFO_V40 record;
    for (; m_nextAdd < end; ++m_nextAdd) {
        if (m_deviceCache->getDevice(m_pendingAdds[m_nextAdd], record))
            records.append(record);
    }
    m_model->addDevices(records);
    if (m_nextAdd == m_pendingAdds.size()) {
        m_pendingAdds.clear();
        m_nextAdd = 0;
        m_sinceRowPass.start();
    }
}

void QuarnFuncWidget::removePendingRows()
{
    // A current row that goes passes to the nearest row above it that stays, whichever way the rows leave, and the
    // view stays where the user scrolled it.
    const QString heir = currentRowHeir();
    if (!heir.isEmpty()) {
        const int column = m_proxyModel->mapToSource(m_view->currentIndex()).column();
        const QModelIndex current = m_proxyModel->mapFromSource(m_model->index(m_model->rowOf(heir), column));
        const bool autoScroll = m_view->hasAutoScroll();
        m_view->setAutoScroll(false);
        m_view->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        m_view->setAutoScroll(autoScroll);
    }
    m_model->removeDevices(m_pendingRemovals);
    m_pendingRemovals.clear();
    m_sinceRowPass.start();
}

QString QuarnFuncWidget::currentRowHeir() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid() || !m_pendingRemovals.contains(m_model->macKey(m_proxyModel->mapToSource(current).row())))
        return QString();
    const QSet<QString> going(m_pendingRemovals.cbegin(), m_pendingRemovals.cend());
    const auto keyAt = [this](int row) {
        return m_model->macKey(m_proxyModel->mapToSource(m_proxyModel->index(row, 0)).row());
    };
    for (int row = current.row() - 1; row >= 0; --row) {
        if (!going.contains(keyAt(row)))
            return keyAt(row);
    }
    for (int row = current.row() + 1; row < m_proxyModel->rowCount(); ++row) {
        if (!going.contains(keyAt(row)))
            return keyAt(row);
    }
    return QString();
}

// The model keeps the ticked rows and which of them wait for activation; only they change what the tool bar
// offers, so rewritten rows of a large table cost nothing here.
void QuarnFuncWidget::onItemCheckChanged()
{
    m_view->viewport()->update();
    evaluateTicks();
}

void QuarnFuncWidget::evaluateTicks()
{
    if (m_isUpgrading)
        return;
    const int ticked = m_model->checkedCount();
    if (ticked == 0)
        m_toolBar->setButtonsBySelection(0);
    else if (m_model->checkedNotActivatedCount() == ticked)
        m_toolBar->setButtonsForInactive();
    else
        m_toolBar->setButtonsForActive(ticked);
}

void QuarnFuncWidget::onIsUpgrade(bool flag)
{
    m_isUpgrading = flag;
    if (flag)
        m_toolBar->setButtonsDisabled();
    else
        evaluateTicks();
}

void QuarnFuncWidget::onSortTable(int index)
{
    const Qt::SortOrder order = m_view->horizontalHeader()->sortIndicatorOrder();
    int column = index;
    if (index == QuarnFuncModel::CheckColumn || index == QuarnFuncModel::IdColumn) {
        // By place, so that 1000 follows 999.
        column = QuarnFuncModel::IdColumn;
        m_proxyModel->setSortRole(QuarnFuncModel::RowNumberRole);
    } else if (index == QuarnFuncModel::IpColumn || index == QuarnFuncModel::GatewayColumn
               || index == QuarnFuncModel::MaskColumn) {
        m_proxyModel->setSortRole(QuarnFuncModel::AddressSortRole);
    } else {
        m_proxyModel->setSortRole(Qt::DisplayRole);
    }
    m_proxyModel->sort(column, order);
}

void QuarnFuncWidget::onHeaderPress(int iLogicalIndex)
{
    if (iLogicalIndex != QuarnFuncModel::CheckColumn && iLogicalIndex != QuarnFuncModel::IdColumn)
        m_headerState = m_view->horizontalHeader()->saveState();
}

void QuarnFuncWidget::onHeaderCountChanged(int iLogicalIndex, int iOldVisualIndex, int iNewVisualIndex)
{
    if (iLogicalIndex < 0)
        return;
    if (iOldVisualIndex <= 1 || iNewVisualIndex <= 1)
        m_view->horizontalHeader()->restoreState(m_headerState);
}

void QuarnFuncWidget::onSearchTextChanged(const QString &text)
{
    m_proxyModel->setSearchText(text.trimmed());
    // The search changes the rows in sight as a change of the layout, which the header box counts only a turn
    // later: it speaks for the rows now in sight at once.
    m_view->headerView()->refreshCheckState();
    m_view->setCurrentIndex(m_proxyModel->index(0, 0));
    if (m_proxyModel->rowCount() > 0) {
        const QItemSelection firstRow(m_proxyModel->index(0, 0),
                                      m_proxyModel->index(0, m_proxyModel->columnCount() - 1));
        m_view->selectionModel()->select(firstRow, QItemSelectionModel::Select | QItemSelectionModel::Current);
    }
}

void QuarnFuncWidget::onDoubleClickAction(const QModelIndex &index)
{
    const QModelIndex source = m_proxyModel->mapToSource(index);
    if (source.column() != QuarnFuncModel::IpColumn)
        return;
    // "N/A" (in whichever language) when the device reports no HTTP port.
    QString port = cellText(source.row(), QuarnFuncModel::HttpPortColumn);
    bool isNumber = false;
    port.toInt(&isNumber);
    if (!isNumber)
        port = QStringLiteral("80");
    const QString url = QStringLiteral("http://") + cellText(source.row(), QuarnFuncModel::IpColumn) + QLatin1Char(':')
        + port;
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void QuarnFuncWidget::onLogin()
{
    QString userName;
    QString password;
    m_toolBar->getLoginInfo(userName, password);
    // The devices carry the password from here on; the pop-up keeps none.
    m_toolBar->clearLoginPassword();
    emit signalAddToDeviceList(userName, password);
}

} // namespace CorvexPlugin
