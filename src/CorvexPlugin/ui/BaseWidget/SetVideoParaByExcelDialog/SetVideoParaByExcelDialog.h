#pragma once

#include "controller/BatchControl/VideoParaInfo.h"
#include "ui/BaseWidget/SettingsTemplate/SettingsTemplateDialog.h"

namespace CorvexPlugin {

// Side panel of the video-parameter command: one template row of eight compression settings.
class SetVideoParaByExcelDialog : public SettingsTemplateDialog
{
    Q_OBJECT

public:
    explicit SetVideoParaByExcelDialog(QWidget *parent = nullptr);
    ~SetVideoParaByExcelDialog() override;

    VideoParaInfo getVideoParaInfo() const;

signals:
    void signalConfirmVideoConfig();

protected:
    bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems) override;
    void emitConfirm() override;

private:
    VideoParaInfo m_videoParaInfo;
};

} // namespace CorvexPlugin
