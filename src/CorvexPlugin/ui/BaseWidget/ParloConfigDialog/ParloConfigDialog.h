#pragma once

#include "controller/BatchControl/BatchTaskInfo.h"
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

#include <QVector>

namespace CorvexPlugin {

// Side panel of the platform-access operation: one template row per device.
class ParloConfigDialog : public SettingsTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int CellCount = 9;

    explicit ParloConfigDialog(QWidget *parent = nullptr);
    ~ParloConfigDialog() override;

    QVector<ParloTaskInfo> getTaskInfoList() const;
    // Drops the rows (they hold device passwords and keys) once the run has them.
    void clearTaskInfoList();
    static QStringList parseTaskInfo(const SettingsTemplateFile::Row &row, ParloTaskInfo &info);

signals:
    void signalConfirmParloConfig();

protected:
    bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) override;
    void emitConfirm() override;

private:
    QVector<ParloTaskInfo> m_taskInfoList;
};

} // namespace CorvexPlugin
