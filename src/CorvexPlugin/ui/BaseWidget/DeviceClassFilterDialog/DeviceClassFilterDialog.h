#pragma once

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanelDialog.h"

#include <QVector>

namespace Ui {
class DeviceClassFilterDialog;
}

namespace CorvexPlugin {

class DeviceClassFilterModel;

// Side panel listing the device classes of the device database with their counts; the main window
// hands the ticked classes to the device table's filter on confirm.
class DeviceClassFilterDialog : public FilterPanelDialog
{
    Q_OBJECT

public:
    explicit DeviceClassFilterDialog(QWidget *parent = nullptr);
    ~DeviceClassFilterDialog() override;

    void refreshData();
    void getSelectedClasses(QVector<QString> &out) const;
    QVector<int> selectedClassNumbers() const;
    DeviceClassFilterModel *model() const { return m_model; }

private:
    Ui::DeviceClassFilterDialog *m_ui = nullptr;
    DeviceClassFilterModel *m_model = nullptr;
};

} // namespace CorvexPlugin
