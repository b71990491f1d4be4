/*
 * Joins the device class form and its model to the shared filter panel: the constructor hands the
 * search field, table, reset button and model to setUpPanel, and the remaining calls go straight
 * to the model.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.h"
#include "ui_DeviceClassFilterDialog.h"

namespace CorvexPlugin {

DeviceClassFilterDialog::DeviceClassFilterDialog(QWidget *parent)
    : FilterPanelDialog(parent)
    , m_ui(new Ui::DeviceClassFilterDialog)
{
    m_ui->setupUi(contentWidget());
    setObjectName(QStringLiteral("DeviceClassFilterDialog"));
    // Created before setUpPanel, which takes it; as a child of the dialog it is deleted by Qt, not
    // by the destructor.
    m_model = new DeviceClassFilterModel(this);
    setTitle(tr("Device Type Filter"));
    setUpPanel(m_ui->searchLineEdit, m_ui->tableView, m_ui->resetButton, m_model);
}

DeviceClassFilterDialog::~DeviceClassFilterDialog()
{
    delete m_ui;
}

void DeviceClassFilterDialog::refreshData()
{
    m_model->refreshData();
}

void DeviceClassFilterDialog::getSelectedClasses(QVector<QString> &out) const
{
    m_model->getSelectedClasses(out);
}

QVector<int> DeviceClassFilterDialog::selectedClassNumbers() const
{
    return m_model->selectedClassNumbers();
}

} // namespace CorvexPlugin
