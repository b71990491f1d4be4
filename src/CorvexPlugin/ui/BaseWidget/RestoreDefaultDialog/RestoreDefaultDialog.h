#pragma once

#include "kalui/BaseDialog.h"

namespace Ui {
class RestoreDefaultDialog;
}

namespace CorvexPlugin {

// Asks which restore the batch restore runs: simple (keeps the addresses) or complete.
class RestoreDefaultDialog : public kalui::BaseDialog
{
    Q_OBJECT

public:
    explicit RestoreDefaultDialog(QWidget *parent);
    ~RestoreDefaultDialog() override;

    // 1 simple restore, 2 complete restore.
    int getRestoreType() const;
    bool isRebootChecked() const;
    void setRestoreType(int type);

private:
    Ui::RestoreDefaultDialog *m_ui;
};

} // namespace CorvexPlugin
