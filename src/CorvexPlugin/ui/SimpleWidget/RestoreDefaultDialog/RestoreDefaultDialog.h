#pragma once

#include "kalui/BaseDialog.h"

class QAbstractButton;

namespace Ui {
class RestoreDefaultDialog;
}

namespace CorvexPlugin {

// How the ticked devices are restored to factory defaults: simple (IP addresses kept) or complete.
class RestoreDefaultDialog : public kalui::BaseDialog
{
    Q_OBJECT

public:
    enum RestoreType { SimpleRestore = 1, CompleteRestore = 2 };

    explicit RestoreDefaultDialog(QWidget *parent = nullptr);
    ~RestoreDefaultDialog() override;

    int getRestoreType() const;
    bool isRebootChecked() const;
    void hideRebootOption();
    // Takes the wizard's saved (step enabled, restore type); only 2 selects the complete restore.
    void setRestoreType(int stepEnabled, int restoreType);
    QAbstractButton *lastFocusWidget() const;

public slots:
    void onRestoreTypeChanged();

private:
    Ui::RestoreDefaultDialog *m_ui;
};

} // namespace CorvexPlugin
