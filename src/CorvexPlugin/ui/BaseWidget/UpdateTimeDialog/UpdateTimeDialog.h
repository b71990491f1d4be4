#pragma once

#include "Common/UpdateTimeConfig.h"

#include "kalui/BaseDialog.h"

class QCheckBox;
class QTimeEdit;

namespace Ui {
class UpdateTimeDialog;
}

namespace CorvexPlugin {

// Up to three daily periods in which batch upgrades may run, kept in "UpdateTimeConfig.xml".
// A period must start before it ends (none crosses midnight) and no two may touch.
class UpdateTimeDialog : public kalui::BaseDialog
{
    Q_OBJECT

public:
    enum TimeError {
        Period1Order = 0,
        Period2Order = 1,
        Period3Order = 2,
        Periods12Overlap = 3,
        Periods13Overlap = 4,
        Periods23Overlap = 5,
        SaveFailed = 6,
    };

    explicit UpdateTimeDialog(QWidget *parent = nullptr);
    ~UpdateTimeDialog() override;

    // The enabled periods in ascending number (the file's list until OK succeeds).
    QVector<UpdateTimeConfigItem> getTimePeriods() const;

public slots:
    void setUpdateTimeConfig();
    void onCheckBoxStateChanged(int state);

protected slots:
    void onConfirmClicked() override;

private:
    bool getUpdateTimeConfig();
    void initUi();
    void initConnection();
    bool saveUpdateTimeConfig();
    void showTimeError(int error);
    void markEdit(QTimeEdit *edit);
    // Start and end edits of period 1 to 3.
    QTimeEdit *startEdit(int period) const;
    QTimeEdit *endEdit(int period) const;
    QCheckBox *periodBox(int period) const;
    static bool intersects(const UpdateTimeConfigItem &a, const UpdateTimeConfigItem &b);

    Ui::UpdateTimeDialog *ui;
    QVector<UpdateTimeConfigItem> m_periods;
};

} // namespace CorvexPlugin
