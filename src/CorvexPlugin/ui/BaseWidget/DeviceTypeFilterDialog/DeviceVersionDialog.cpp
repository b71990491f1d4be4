/*
 * Shows the versions of one device name in a plain table, with a back button but no confirm,
 * cancel or header sorting. Each refreshData call replaces the rows with those of the name it is
 * given.
 */
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionModel.h"
#include "ui_DeviceVersionDialog.h"

#include "kalui/HeaderView.h"

namespace CorvexPlugin {

DeviceVersionDialog::DeviceVersionDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_ui(new Ui::DeviceVersionDialog)
{
    m_ui->setupUi(contentWidget());
    m_model = new DeviceVersionModel(this);
    // Before initUi, because the width of column 0 can be set once the model has given the header
    // its columns.
    m_ui->tableView->setModel(m_model);
    initUi();
}

DeviceVersionDialog::~DeviceVersionDialog()
{
    delete m_ui;
}

void DeviceVersionDialog::initUi()
{
    setTitle(tr("View Details"));
    m_ui->tableView->setColumnWidth(0, 125);
    showBackButton();
    setCancelButtonVisible(false);
    setConfirmButtonVisible(false);
    // The versions stay in text order: no sorting by header.
    m_ui->tableView->setSortingEnabled(false);
    m_ui->tableView->headerView()->SetSortIndicatorShow(false);
    FilterPanel::applySkin(this);
}

void DeviceVersionDialog::refreshData(const QString &deviceName)
{
    m_model->refreshData(deviceName);
}

} // namespace CorvexPlugin
