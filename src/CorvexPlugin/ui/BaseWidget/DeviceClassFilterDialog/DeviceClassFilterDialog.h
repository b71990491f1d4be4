#pragma once

#include "ui/BaseWidget/BaseWidget.h"

#include <QVector>

namespace Ui {
class DeviceClassFilterDialog;
}

namespace CorvexPlugin {

class DeviceClassFilterModel;
class DeviceFilterProxyModel;

// Side panel listing the device classes of the device database with their counts; the main window
// hands the ticked class names to the device table's filter on confirm.
class DeviceClassFilterDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit DeviceClassFilterDialog(QWidget *parent = nullptr);
    ~DeviceClassFilterDialog() override;

    void refreshData();
    void getSelectedClasses(QVector<QString> &out) const;
    DeviceClassFilterModel *model() const { return m_model; }

public slots:
    void onViewClicked(const QModelIndex &index, int role);
    void onSortTable(int section);
    void onSearchTextChanged(const QString &text);
    void onResetButtonClicked();

private:
    void initUi();
    void initConnection();

    Ui::DeviceClassFilterDialog *m_ui = nullptr;
    DeviceClassFilterModel *m_model = nullptr;
    DeviceFilterProxyModel *m_proxy = nullptr;
};

} // namespace CorvexPlugin
