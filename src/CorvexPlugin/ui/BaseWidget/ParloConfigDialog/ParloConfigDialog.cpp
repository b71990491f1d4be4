/*
 * Reads platform-access settings, one device per template row, on the same base dialog as the OSD
 * panel. Rows arrive in takeRows, are read by parseTaskInfo and are kept until clearTaskInfoList;
 * emitConfirm announces them.
 */
#include "ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.h"

#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

ParloConfigDialog::ParloConfigDialog(QWidget *parent)
    : SettingsTemplateDialog(parent)
{
    setUpTemplate(tr("Parlo Config"),
                  {tr("Parlo ParaMeters Configuration"),
                   tr("Ip,Port,user name,password,Enable Parlo?(Yes:No),Server Addr,Server Port,Device ID,Encrypt Key"),
                   tr("Expert Template"), QStringLiteral("Template.csv")});
}

ParloConfigDialog::~ParloConfigDialog() = default;

QVector<ParloTaskInfo> ParloConfigDialog::getTaskInfoList() const
{
    // Returns a separate copy, so clearing the dialog's list afterwards does not empty the one the
    // receiver took.
    return m_taskInfoList;
}

void ParloConfigDialog::clearTaskInfoList()
{
    m_taskInfoList.clear();
}

// The cell numbers follow the column text given to setUpTemplate, from Ip at 0 to Encrypt Key at
// 8, hence a CellCount of 9. Keep all three in step when a column is added.
QStringList ParloConfigDialog::parseTaskInfo(const SettingsTemplateFile::Row &row, ParloTaskInfo &info)
{
    // Text cells are taken as typed, blanks included.
    TemplateCells cells(row, false);
    cells.text(0, info.ip);
    cells.number(1, info.port, 0, 65535);
    cells.text(2, info.userName);
    cells.text(3, info.password);
    cells.yesNo(4, info.enable);
    cells.text(5, info.serverAddress);
    cells.number(6, info.serverPort, 0, 65535);
    cells.text(7, info.deviceId);
    cells.text(8, info.encryptKey);
    return cells.problems();
}

bool ParloConfigDialog::takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems)
{
    return replaceWithTemplateRows(m_taskInfoList, rows, CellCount, parseTaskInfo, problems);
}

void ParloConfigDialog::emitConfirm()
{
    emit signalConfirmParloConfig();
}

} // namespace CorvexPlugin
