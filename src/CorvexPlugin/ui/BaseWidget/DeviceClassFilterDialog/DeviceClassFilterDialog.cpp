#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.h"
#include "ui/MainWidget/DeviceFilterProxyModel.h"
#include "ui_DeviceClassFilterDialog.h"

#include "kalui/HeaderView.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

DeviceClassFilterDialog::DeviceClassFilterDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::DeviceClassFilterDialog)
{
    m_ui->setupUi(contentWidget());
    setObjectName(QStringLiteral("DeviceClassFilterDialog"));
    m_model = new DeviceClassFilterModel(this);
    m_proxy = new DeviceFilterProxyModel(this);
    initUi();
    initConnection();
}

DeviceClassFilterDialog::~DeviceClassFilterDialog()
{
    delete m_ui;
}

void DeviceClassFilterDialog::initUi()
{
    setTitle(tr("Device Type Filter"));
    FilterPanel::setUp(m_ui->searchLineEdit, m_ui->tableView, m_proxy, m_model);
    FilterPanel::applySkin(this);
}

void DeviceClassFilterDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(m_ui->tableView, &DeviceTypeFilterView::signalClicked, this,
                                 &DeviceClassFilterDialog::onViewClicked));
    CORVEX_CHECK_CONNECT(connect(m_ui->tableView->headerView(), &kalui::HeaderView::SiganlHeaderSectionClicked, this,
                                 &DeviceClassFilterDialog::onSortTable));
    CORVEX_CHECK_CONNECT(connect(m_ui->searchLineEdit, &kalui::SearchEdit::textChanged, this,
                                 &DeviceClassFilterDialog::onSearchTextChanged));
    CORVEX_CHECK_CONNECT(connect(m_ui->resetButton, &QPushButton::clicked, this,
                                 &DeviceClassFilterDialog::onResetButtonClicked));
}

void DeviceClassFilterDialog::refreshData()
{
    m_model->refreshData();
}

void DeviceClassFilterDialog::getSelectedClasses(QVector<QString> &out) const
{
    m_model->getSelectedClasses(out);
}

void DeviceClassFilterDialog::onViewClicked(const QModelIndex &, int)
{
    // The class rows carry no button.
}

void DeviceClassFilterDialog::onSortTable(int section)
{
    FilterPanel::sortBy(m_ui->tableView, m_proxy, section);
}

void DeviceClassFilterDialog::onSearchTextChanged(const QString &text)
{
    m_proxy->setSearchText(text);
    FilterPanel::clearTicks(m_model);
}

void DeviceClassFilterDialog::onResetButtonClicked()
{
    FilterPanel::clearTicks(m_model);
}

} // namespace CorvexPlugin
