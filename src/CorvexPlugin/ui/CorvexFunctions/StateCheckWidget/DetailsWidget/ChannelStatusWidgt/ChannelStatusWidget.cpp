/*
 * Builds the channel page: a table view and its model, a refresh button and header sorting. Check
 * results come in through the widget's own signalCheckChannelState, which the constructor wires to
 * the model, and a click on refresh leaves as signalStateCheck. The counters and the channel list
 * are read straight from the model. The constructor's order matters, because the view and the
 * connections need the model first.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelStatusWidget.h"

#include "ui_ChannelStatusWidget.h"
#include "ui/CorvexFunctions/CheckTableItems.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.h"

#include "kalui/ShareTools.h"
#include "kalui/TableView.h"

#include <QHeaderView>

namespace CorvexPlugin {

ChannelStatusWidget::ChannelStatusWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ChannelStatusWidget)
{
    ui->setupUi(this);
    initModel();
    initView();
    initConnect();
}

ChannelStatusWidget::~ChannelStatusWidget()
{
    // Frees the generated Ui struct, not the widgets it points to. The model has no parent, so
    // nothing else would free it; the view removes itself from this widget's children when
    // deleted.
    delete ui;
    delete m_model;
    delete m_view;
}

void ChannelStatusWidget::initModel()
{
    m_model = new ChannelModel;
    m_view = new kalui::TableView(this);
    ui->channelHorizontalLayout->addWidget(m_view);
    m_view->setModel(m_model);
}

void ChannelStatusWidget::initView()
{
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(0, Qt::AscendingOrder);
    // Widths for columns 0 to 6. They can be set only once the view has its model, since a header
    // without sections ignores them.
    const int widths[] = {95, 70, 68, 87, 87, 85, 87};
    for (int i = 0; i < 7; ++i)
        m_view->setColumnWidth(i, widths[i]);
    CheckTableItems::initRefreshButton(ui->refreshBtn);
}

void ChannelStatusWidget::initConnect()
{
    CORVEX_CHECK_CONNECT(
        connect(this, &ChannelStatusWidget::signalCheckChannelState, m_model, &ChannelModel::onAddChannelInformation));
    CORVEX_CHECK_CONNECT(connect(ui->refreshBtn, &QToolButton::clicked, this, &ChannelStatusWidget::signalStateCheck));
    CORVEX_CHECK_CONNECT(
        connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this, &ChannelStatusWidget::onSortView));
}

void ChannelStatusWidget::clear()
{
    if (m_model)
        m_model->clear();
}

int ChannelStatusWidget::recordingCount() const
{
    return m_model ? m_model->recordingCount() : -1;
}

int ChannelStatusWidget::notRecordingCount() const
{
    return m_model ? m_model->notRecordingCount() : -1;
}

QVector<ChannelStateInfo> ChannelStatusWidget::channelStateList() const
{
    return m_model ? m_model->channelStateList() : QVector<ChannelStateInfo>();
}

void ChannelStatusWidget::onCheckingStateChanged(bool checking)
{
    ui->refreshBtn->setEnabled(!checking);
}

void ChannelStatusWidget::onSortView(int column)
{
    if (!m_model || !m_view)
        return;
    // Column 7 is ordered by ClientCountRole and the others by SortRole, so moving that column
    // means changing this number too.
    CheckTableItems::sortByHeader(m_view, m_model, column,
                                  column == 7 ? CheckTableItems::ClientCountRole : CheckTableItems::SortRole);
}

} // namespace CorvexPlugin
