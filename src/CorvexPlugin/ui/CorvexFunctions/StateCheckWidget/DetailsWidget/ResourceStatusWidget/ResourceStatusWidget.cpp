/*
 * Connects the form's resource table to a ResoureceUsageModel and adds the refresh button and
 * header sorting. Work states arrive through signalCheckResourceState, relayed by the details
 * panel, and the model turns them into rows and counts. Refresh clicks leave as signalStateCheck.
 * The getters read the model directly, so they reflect whatever has arrived since the last clear.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResourceStatusWidget.h"

#include "ui_ResourceStatusWidget.h"
#include "ui/CorvexFunctions/CheckTableItems.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResoureceUsageModel.h"

#include "kalui/ShareTools.h"

#include <QHeaderView>

namespace CorvexPlugin {

ResourceStatusWidget::ResourceStatusWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ResourceStatusWidget)
{
    ui->setupUi(this);
    // The model comes first, because initView sorts the view by column 0 and initConnect uses the
    // model as a receiver.
    initModel();
    initView();
    initConnect();
}

ResourceStatusWidget::~ResourceStatusWidget()
{
    delete ui;
    // The view does not own its model and the model has no parent, so this is the one place that
    // frees it.
    delete m_model;
}

void ResourceStatusWidget::initModel()
{
    m_model = new ResoureceUsageModel;
    ui->resourceTableView->setModel(m_model);
}

void ResourceStatusWidget::initView()
{
    ui->resourceTableView->setSortingEnabled(true);
    ui->resourceTableView->sortByColumn(0, Qt::AscendingOrder);
    CheckTableItems::initRefreshButton(ui->refreshBtn);
}

void ResourceStatusWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(connect(this, &ResourceStatusWidget::signalCheckResourceState, m_model,
                                 &ResoureceUsageModel::onAddResourceInformation));
    // A click only passes the request on; the table is not emptied here.
    CORVEX_CHECK_CONNECT(connect(ui->refreshBtn, &QToolButton::clicked, this, &ResourceStatusWidget::signalStateCheck));
    CORVEX_CHECK_CONNECT(connect(ui->resourceTableView->horizontalHeader(), &QHeaderView::sectionClicked, this,
                                 &ResourceStatusWidget::onSortView));
}

void ResourceStatusWidget::clear()
{
    if (m_model)
        m_model->clear();
}

int ResourceStatusWidget::hardwareErrorCount() const
{
    // A missing model gives -1, as opposed to 0 for no device in this state.
    return m_model ? m_model->hardwareErrorCount() : -1;
}

int ResourceStatusWidget::cpuAbnormalCount() const
{
    return m_model ? m_model->cpuAbnormalCount() : -1;
}

int ResourceStatusWidget::normalCount() const
{
    return m_model ? m_model->normalCount() : -1;
}

int ResourceStatusWidget::deviceCount() const
{
    return m_model ? m_model->deviceCount() : 0;
}

QMap<int, QString> ResourceStatusWidget::deviceStateMap() const
{
    return m_model ? m_model->deviceStateMap() : QMap<int, QString>();
}

void ResourceStatusWidget::onCheckingStateChanged(bool checking)
{
    // Keeps the page from requesting another check while one is running.
    ui->refreshBtn->setEnabled(!checking);
}

void ResourceStatusWidget::onSortView(int column)
{
    if (!m_model)
        return;
    // All columns of this table sort by SortRole; none needs a role of its own.
    CheckTableItems::sortByHeader(ui->resourceTableView, m_model, column, CheckTableItems::SortRole);
}

} // namespace CorvexPlugin
