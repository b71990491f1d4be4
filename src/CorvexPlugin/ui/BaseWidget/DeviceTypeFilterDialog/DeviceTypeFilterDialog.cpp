#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.h"
#include "ui/MainWidget/DeviceFilterProxyModel.h"
#include "ui_DeviceTypeFilterDialog.h"

#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

DeviceTypeFilterDialog::DeviceTypeFilterDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::DeviceTypeFilterDialog)
{
    m_ui->setupUi(contentWidget());
    setObjectName(QStringLiteral("DeviceTypeFilterDialog"));
    m_model = new DeviceTypeFilterModel(this);
    m_proxy = new DeviceFilterProxyModel(this);
    initUi();
    initConnection();
}

DeviceTypeFilterDialog::~DeviceTypeFilterDialog()
{
    delete m_ui;
}

void DeviceTypeFilterDialog::initUi()
{
    setTitle(tr("Device Type Filter"));
    FilterPanel::setUp(m_ui->searchLineEdit, m_ui->tableView, m_proxy, m_model);
    FilterPanel::applySkin(this);
}

void DeviceTypeFilterDialog::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(m_ui->tableView, &DeviceTypeFilterView::signalClicked, this,
                                 &DeviceTypeFilterDialog::onViewClicked));
    CORVEX_CHECK_CONNECT(connect(m_ui->tableView->headerView(), &kalui::HeaderView::SiganlHeaderSectionClicked, this,
                                 &DeviceTypeFilterDialog::onSortTable));
    CORVEX_CHECK_CONNECT(connect(m_ui->searchLineEdit, &kalui::SearchEdit::textChanged, this,
                                 &DeviceTypeFilterDialog::onSearchTextChanged));
    CORVEX_CHECK_CONNECT(connect(m_ui->resetButton, &QPushButton::clicked, this,
                                 &DeviceTypeFilterDialog::onResetButtonClicked));
}

void DeviceTypeFilterDialog::refreshData()
{
    m_model->refreshData();
}

void DeviceTypeFilterDialog::getSelectedTypes(QVector<QString> &out) const
{
    m_model->getSelectedTypes(out);
}

void DeviceTypeFilterDialog::onViewClicked(const QModelIndex &index, int role)
{
    const QModelIndex source = m_proxy->mapToSource(index);
    if (role != kalui::PixmapButtonRole1 || !source.isValid() || source.row() >= m_model->rowCount())
        return;
    emit signalDeviceVersionBtnClicked(m_model->index(source.row(), 1).data().toString());
}

void DeviceTypeFilterDialog::onSortTable(int section)
{
    FilterPanel::sortBy(m_ui->tableView, m_proxy, section);
}

void DeviceTypeFilterDialog::onSearchTextChanged(const QString &text)
{
    m_proxy->setSearchText(text);
    FilterPanel::clearTicks(m_model);
}

void DeviceTypeFilterDialog::onResetButtonClicked()
{
    FilterPanel::clearTicks(m_model);
}

} // namespace CorvexPlugin
