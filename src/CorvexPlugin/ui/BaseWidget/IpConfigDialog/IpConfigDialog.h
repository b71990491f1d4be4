#pragma once

#include "controller/BatchControl/BatchTaskInfo.h"
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

#include <QVector>

namespace CorvexPlugin {

// Side panel of the network addresses taken from a file: one template row per device.
class IpConfigDialog : public SettingsTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int CellCount = 7;

    explicit IpConfigDialog(QWidget *parent = nullptr);
    ~IpConfigDialog() override;

    QVector<IPTaskInfo> getTaskInfoList() const;
    // Drops the rows (they hold device passwords) once the run has them.
    void clearTaskInfoList();
    static QStringList parseTaskInfo(const SettingsTemplateFile::Row &row, IPTaskInfo &info);

signals:
    void signalConfirmIPConfig();

protected:
    bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) override;
    void emitConfirm() override;

private:
    QVector<IPTaskInfo> m_taskInfoList;
};

} // namespace CorvexPlugin
