#pragma once

#include "controller/BatchControl/BatchTaskInfo.h"
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

#include <QVector>

namespace CorvexPlugin {

// Side panel of the GB28181 operation: one template row per device.
class GB28181ConfigDialog : public SettingsTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int CellCount = 21;

    explicit GB28181ConfigDialog(QWidget *parent = nullptr);
    ~GB28181ConfigDialog() override;

    QVector<GB28181TaskInfo> getTaskInfoList() const;
    // Drops the rows (they hold device and SIP passwords) once the run has them.
    void clearTaskInfoList();
    static QStringList parseTaskInfo(const SettingsTemplateFile::Row &row, GB28181TaskInfo &info);

signals:
    void signalConfirmGB28181Config();

protected:
    bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) override;
    void emitConfirm() override;

private:
    QVector<GB28181TaskInfo> m_taskInfoList;
};

} // namespace CorvexPlugin
