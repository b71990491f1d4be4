/*
 * Connects the device model table to its panel and turns a click on a row's button into a signal
 * carrying that row's name. Refreshing and reading the ticks are passed straight to the table
 * model.
 */
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"

#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui_DeviceTypeFilterDialog.h"

#include "kalui/ItemDataRole.h"

namespace CorvexPlugin {

DeviceTypeFilterDialog::DeviceTypeFilterDialog(QWidget *parent)
    : FilterPanelDialog(parent)
    , m_ui(new Ui::DeviceTypeFilterDialog)
{
    m_ui->setupUi(contentWidget());
    setObjectName(QStringLiteral("DeviceTypeFilterDialog"));
    m_model = new DeviceTypeFilterModel(this);
    setTitle(tr("Device Type Filter"));
    setUpPanel(m_ui->searchLineEdit, m_ui->tableView, m_ui->resetButton, m_model);
}

DeviceTypeFilterDialog::~DeviceTypeFilterDialog()
{
    delete m_ui;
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
    // The view counts shown rows: when a search leaves source row 5 as the first one, the index
    // says row 0. An invalid index, from below the rows, stays invalid and is dropped next.
    const QModelIndex source = proxy()->mapToSource(index);
    if (role != kalui::PixmapButtonRole1 || !source.isValid() || source.row() >= m_model->rowCount())
        return;
    emit signalDeviceVersionBtnClicked(m_model->index(source.row(), 1).data().toString());
}

} // namespace CorvexPlugin
