/*
 * Turns the rows of a template file into one OSD task per device. The base dialog hands rows to
 * takeRows, which has each one read by parseTaskInfo, and emitConfirm raises this panel's own
 * signal. The receiver should copy the tasks with getTaskInfoList before clearTaskInfoList empties
 * them.
 */
#include "ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.h"

#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

OsdConfigDialog::OsdConfigDialog(QWidget *parent)
    : SettingsTemplateDialog(parent)
{
    setUpTemplate(tr("OSD Config"),
                  {tr("Font size input format: 32*32"),
                   tr("Ip,Port,user name,password,Config OSD?(Yes:1 No:0),Config channal(-1 means All channal),channel "
                      "name,line1,line2,line3,line4,line5,line6,line7,line8,font"),
                   tr("Expert Template"), QStringLiteral("Template.csv")});
}

OsdConfigDialog::~OsdConfigDialog() = default;

QVector<OsdTaskInfo> OsdConfigDialog::getTaskInfoList() const
{
    return m_taskInfoList;
}

void OsdConfigDialog::clearTaskInfoList()
{
    m_taskInfoList.clear();
}

void OsdConfigDialog::resetTips()
{
    filePart()->clearError();
}

QStringList OsdConfigDialog::parseTaskInfo(const SettingsTemplateFile::Row &row, OsdTaskInfo &info)
{
    TemplateCells cells(row, true);
    cells.text(0, info.ip);
    cells.number(1, info.port, 0, 65535);
    cells.text(2, info.userName);
    cells.text(3, info.password);
    cells.yesNo(4, info.configOsd);
    cells.number(5, info.channel, 0);
    cells.text(6, info.channelName);
    // Eight overlay lines fill cells 7 to 14, which puts the font at 15 and makes CellCount 16. A
    // change to LineCount must move the font index, CellCount and the column text in the
    // constructor with it.
    for (int line = 0; line < OsdTaskInfo::LineCount; ++line)
        cells.text(7 + line, info.line[line]);
    cells.text(15, info.font);
    return cells.problems();
}

bool OsdConfigDialog::takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems)
{
    return replaceWithTemplateRows(m_taskInfoList, rows, CellCount, parseTaskInfo, problems);
}

void OsdConfigDialog::emitConfirm()
{
    emit signalConfirmOsdConfig();
}

} // namespace CorvexPlugin
