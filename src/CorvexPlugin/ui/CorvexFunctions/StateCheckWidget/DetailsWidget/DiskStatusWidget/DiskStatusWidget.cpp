/*
 * Connects the disk table of the form to an HDDModel and adds the refresh button and header
 * sorting. Disk configurations reach the model through signalCheckDiskState, which the details
 * panel triggers, and a refresh click goes out as signalStateCheck. The model holds the rows,
 * counts and report list; this class only forwards to it. The model must be set before the view is
 * laid out and connected.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/DiskStatusWidget.h"

#include "ui_DiskStatusWidget.h"
#include "ui/CorvexFunctions/CheckTableItems.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HDDModel.h"

#include "kalui/ShareTools.h"

#include <QHeaderView>

namespace CorvexPlugin {

DiskStatusWidget::DiskStatusWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DiskStatusWidget)
{
    ui->setupUi(this);
    initModel();
    initView();
    initConnect();
}

DiskStatusWidget::~DiskStatusWidget()
{
    delete ui;
    // The model was created without a parent and setModel takes no ownership, so it has to be
    // freed here.
    delete m_model;
}

void DiskStatusWidget::initModel()
{
    m_model = new HDDModel;
    ui->hddStatusTableView->setModel(m_model);
}

void DiskStatusWidget::initView()
{
    ui->hddStatusTableView->setSortingEnabled(true);
    ui->hddStatusTableView->sortByColumn(0, Qt::AscendingOrder);
    // One width for each of the six headers HDDModel sets. A column added there needs an entry
    // here and a higher loop limit.
    const int widths[] = {100, 90, 100, 98, 109, 83};
    for (int i = 0; i < 6; ++i)
        ui->hddStatusTableView->setColumnWidth(i, widths[i]);
    CheckTableItems::initRefreshButton(ui->refreshBtn);
}

void DiskStatusWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(
        connect(this, &DiskStatusWidget::signalCheckDiskState, m_model, &HDDModel::onAddHddInformation));
    CORVEX_CHECK_CONNECT(connect(ui->refreshBtn, &QToolButton::clicked, this, &DiskStatusWidget::signalStateCheck));
    CORVEX_CHECK_CONNECT(connect(ui->hddStatusTableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
                                 &DiskStatusWidget::onSortView));
}

void DiskStatusWidget::clear()
{
    if (m_model)
        m_model->clear();
}

int DiskStatusWidget::normalCount() const
{
    // As in the three counters below, -1 stands for a missing model and 0 for no such disk.
    return m_model ? m_model->normalCount() : -1;
}

int DiskStatusWidget::unformattedCount() const
{
    return m_model ? m_model->unformattedCount() : -1;
}

int DiskStatusWidget::exceptionCount() const
{
    return m_model ? m_model->exceptionCount() : -1;
}

int DiskStatusWidget::otherCount() const
{
    return m_model ? m_model->otherCount() : -1;
}

QVector<HddStateInfo> DiskStatusWidget::hddStateList() const
{
    return m_model ? m_model->hddStateList() : QVector<HddStateInfo>();
}

void DiskStatusWidget::onCheckingStateChanged(bool checking)
{
    // The button is off while a check runs, so this page cannot request a second one meanwhile.
    ui->refreshBtn->setEnabled(!checking);
}

void DiskStatusWidget::onSortView(int column)
{
    if (!m_model)
        return;
    CheckTableItems::sortByHeader(ui->hddStatusTableView, m_model, column, CheckTableItems::SortRole);
}

} // namespace CorvexPlugin
