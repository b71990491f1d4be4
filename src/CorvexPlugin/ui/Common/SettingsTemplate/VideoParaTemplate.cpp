/*
 * Turns the rows of a settings template into one VideoParaInfo. content supplies the template's
 * texts, parseTaskInfo reads the eight cells of a row into a record and returns what was wrong
 * with them, and takeRows passes parseTaskInfo to convertTemplateRows and hands a single record
 * back.
 */
#include "ui/Common/SettingsTemplate/VideoParaTemplate.h"

#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

TemplateFilePart::Template VideoParaTemplate::content(const QString &caption)
{
    return {tr("Please see the explain in sad amnual about OVRIN_GET_COMPRESSCFG_V30"),
            tr("Stream Type,Resolution,Bitrate Type,Pic Quality,Video Frame Rate,Video Bitrate,Video EncType,Smart "
               "Codec"),
            caption, QStringLiteral("Template")};
}

QStringList VideoParaTemplate::parseTaskInfo(const SettingsTemplateFile::Row &row, VideoParaInfo &info)
{
    // Six settings reach the device as one byte each: a larger value would arrive cut.
    constexpr int byteMax = 255;
    TemplateCells cells(row, true);
    cells.number(0, info.streamType, 0, byteMax);
    cells.number(1, info.resolution, 0, byteMax);
    cells.number(2, info.bitrateType, 0, byteMax);
    cells.number(3, info.picQuality, 0, byteMax);
    // Frame rate and bitrate are not among the six one-byte settings, so they go without byteMax;
    // a bitrate of 2048 would exceed it.
    cells.number(4, info.videoFrameRate, 0);
    cells.number(5, info.videoBitrate, 0);
    cells.number(6, info.videoEncType, 0, byteMax);
    cells.number(7, info.smartCodec, 0, byteMax);
    return cells.problems();
}

bool VideoParaTemplate::takeRows(const QVector<SettingsTemplateFile::Row> &rows, VideoParaInfo &info,
                                 QStringList &problems)
{
    const QVector<VideoParaInfo> records = convertTemplateRows<VideoParaInfo>(rows, CellCount, parseTaskInfo, problems);
    // One problem refuses the good rows too. The empty check also protects last(), which needs at
    // least one element.
    if (!problems.isEmpty() || records.isEmpty())
        return false;
    info = records.last();
    return true;
}

} // namespace CorvexPlugin
