#pragma once

#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanelDialog.h"

#include <QVector>

namespace Ui {
class DeviceTypeFilterDialog;
}

namespace CorvexPlugin {

class DeviceTypeFilterModel;

// Side panel listing the device models of the device database with their counts; the main window
// hands the ticked names to the device table's model filter on confirm. A row's "Version Detail" button
// asks for the version panel of that model.
class DeviceTypeFilterDialog : public FilterPanelDialog
{
    Q_OBJECT

public:
    explicit DeviceTypeFilterDialog(QWidget *parent = nullptr);
    ~DeviceTypeFilterDialog() override;

    void refreshData();
    void getSelectedTypes(QVector<QString> &out) const;
    DeviceTypeFilterModel *model() const { return m_model; }

signals:
    void signalDeviceVersionBtnClicked(QString deviceName);

public slots:
    void onViewClicked(const QModelIndex &index, int role) override;

private:
    Ui::DeviceTypeFilterDialog *m_ui = nullptr;
    DeviceTypeFilterModel *m_model = nullptr;
};

} // namespace CorvexPlugin
