#pragma once

#include "controller/BatchControl/BatchTaskInfo.h"
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

#include <QVector>

namespace CorvexPlugin {

// Side panel of the OSD operation: one template row per device (channel, channel name, eight overlay lines, font).
class OsdConfigDialog : public SettingsTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int CellCount = 16;

    explicit OsdConfigDialog(QWidget *parent = nullptr);
    ~OsdConfigDialog() override;

    QVector<OsdTaskInfo> getTaskInfoList() const;
    // Drops the rows (they hold device passwords) once the run has them.
    void clearTaskInfoList();
    static QStringList parseTaskInfo(const SettingsTemplateFile::Row &row, OsdTaskInfo &info);
    void resetTips() override;

signals:
    void signalConfirmOsdConfig();

protected:
    bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) override;
    void emitConfirm() override;

private:
    QVector<OsdTaskInfo> m_taskInfoList;
};

} // namespace CorvexPlugin
