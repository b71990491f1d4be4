#pragma once

#include "ui/BaseWidget/BaseWidget.h"

namespace Ui {
class DeviceVersionDialog;
}

namespace CorvexPlugin {

class DeviceVersionModel;

// Read-only side panel: the software versions of one model's stored devices; back and close return to
// the model filter.
class DeviceVersionDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit DeviceVersionDialog(QWidget *parent = nullptr);
    ~DeviceVersionDialog() override;

    void refreshData(const QString &deviceName);
    DeviceVersionModel *model() const { return m_model; }

private:
    void initUi();

    Ui::DeviceVersionDialog *m_ui = nullptr;
    DeviceVersionModel *m_model = nullptr;
};

} // namespace CorvexPlugin
