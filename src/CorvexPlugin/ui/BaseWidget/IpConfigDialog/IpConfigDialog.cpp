/*
 * Collects new network addresses for several devices from a template file: rows arrive in
 * takeRows, are converted by parseTaskInfo and wait in m_taskInfoList until they are fetched after
 * the confirm signal, which carries no data itself.
 */
#include "ui/BaseWidget/IpConfigDialog/IpConfigDialog.h"

#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

IpConfigDialog::IpConfigDialog(QWidget *parent)
    : SettingsTemplateDialog(parent)
{
    setUpTemplate(tr("Network Config"),
                  {tr("Network Parameters Configuration"), tr("Ip,Port,user name,password,New Ip,New Gateway,New Port"),
                   tr("Export Template"), QStringLiteral("Template.csv")});
}

IpConfigDialog::~IpConfigDialog() = default;

QVector<IPTaskInfo> IpConfigDialog::getTaskInfoList() const
{
    return m_taskInfoList;
}

void IpConfigDialog::clearTaskInfoList()
{
    m_taskInfoList.clear();
}

QStringList IpConfigDialog::parseTaskInfo(const SettingsTemplateFile::Row &row, IPTaskInfo &info)
{
    // Text cells are taken as typed; the task refuses addresses that do not fit the device's record.
    TemplateCells cells(row, false);
    // Cells 0 to 3 say how to reach the device now, 4 to 6 what it shall become. The indexes
    // follow the headings in the constructor, and their number has to equal CellCount.
    cells.text(0, info.ip);
    cells.number(1, info.port, 0, 65535);
    cells.text(2, info.userName);
    cells.text(3, info.password);
    cells.text(4, info.targetIp);
    cells.text(5, info.targetGateway);
    cells.number(6, info.targetPort, 0, 65535);
    return cells.problems();
}

bool IpConfigDialog::takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems)
{
    return replaceWithTemplateRows(m_taskInfoList, rows, CellCount, parseTaskInfo, problems);
}

void IpConfigDialog::emitConfirm()
{
    emit signalConfirmIPConfig();
}

} // namespace CorvexPlugin
