#pragma once

#include "controller/BatchControl/VideoParaInfo.h"
#include "ui/Common/SettingsTemplate/TemplateFilePart.h"

namespace CorvexPlugin {

// The video-parameter template shared by the side panel and the wizard's form: one row of eight compression
// settings, -1 keeping the device's own value.
class VideoParaTemplate
{
    Q_DECLARE_TR_FUNCTIONS(CorvexPlugin::VideoParaTemplate)

public:
    static constexpr int CellCount = 8;

    static TemplateFilePart::Template content(const QString &caption);
    static QStringList parseTaskInfo(const SettingsTemplateFile::Row &row, VideoParaInfo &info);
    // The last good row replaces `info`; false (and `info` kept) when no row or a refused line.
    static bool takeRows(const QVector<SettingsTemplateFile::Row> &rows, VideoParaInfo &info, QStringList &problems);
};

} // namespace CorvexPlugin
