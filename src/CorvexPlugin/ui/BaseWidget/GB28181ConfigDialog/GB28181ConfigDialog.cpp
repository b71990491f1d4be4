/*
 * Collects GB28181 settings for several devices from a template file. The constructor gives the
 * shared template dialog its title and heading texts; the base class hands the rows it read to
 * takeRows, which converts them through parseTaskInfo into m_taskInfoList. The confirm signal
 * carries no data, so the list is fetched with getTaskInfoList and dropped with clearTaskInfoList
 * afterwards.
 */
#include "ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.h"

#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

GB28181ConfigDialog::GB28181ConfigDialog(QWidget *parent)
    : SettingsTemplateDialog(parent)
{
    setUpTemplate(
        tr("GB28181 Config"),
        {tr("GB28181 Parameters Configuration"),
         tr("Ip,Port,user name,password,Enable BG28181?(Yes:No),Local SIP Port,Trans Protocol(0:UDP 1:TCP),Protocol "
            "Version(0:GB/T28181-2011 1:GB/T28181-2015 2:GB/T28181-2016),SIP Server ID,SIP Server Domain,SIP Server "
            "Ip,SIP Server Port,SIP User,SIP User NotificationId,Password,Registration Validity,Heartbeat "
            "Time,StreamType(1:mainstram 2:sub stram 3:third stram),Max Heartbeat,Video Channel Encoding ID(Channel "
            "Number 1),Video Channel Encoding ID(Channel Number 2)(If there's only one channel, leave Video Channel "
            "ID(Channel Number 2) empty.)"),
         tr("Expoet Template"), QStringLiteral("Template")});
}

GB28181ConfigDialog::~GB28181ConfigDialog() = default;

// Returned by value, so the caller's list outlives a later clearTaskInfoList.
QVector<GB28181TaskInfo> GB28181ConfigDialog::getTaskInfoList() const
{
    return m_taskInfoList;
}

void GB28181ConfigDialog::clearTaskInfoList()
{
    m_taskInfoList.clear();
}

// Cell indexes follow the order of the headings in the constructor and run from 0 to 20, which
// makes the 21 of CellCount. A new column has to be added in all three places. Problems are
// gathered over the whole row and returned together.
QStringList GB28181ConfigDialog::parseTaskInfo(const SettingsTemplateFile::Row &row, GB28181TaskInfo &info)
{
    TemplateCells cells(row, true);
    cells.text(0, info.ip);
    cells.number(1, info.port, 0, 65535);
    cells.text(2, info.userName);
    cells.text(3, info.password);
    cells.yesNo(4, info.enable);
    cells.number(5, info.localSipPort, 0, 65535);
    // The ranges here and below mirror the choices named in the headings: 0 to 1 for the protocol,
    // 0 to 2 for the version, 1 to 3 for the stream type.
    cells.number(6, info.transProtocol, 0, 1);
    cells.number(7, info.protocolVersion, 0, 2);
    cells.text(8, info.sipServerId);
    cells.text(9, info.sipServerDomain);
    cells.text(10, info.sipServerIp);
    cells.number(11, info.sipServerPort, 0, 65535);
    cells.text(12, info.sipUserName);
    cells.text(13, info.sipUserNotificationId);
    cells.text(14, info.sipPassword);
    cells.number(15, info.registrationValidity);
    cells.number(16, info.heartbeatTime);
    cells.number(17, info.streamType, 1, 3);
    cells.number(18, info.maxHeartbeat);
    cells.text(19, info.encodingId[0]);
    cells.text(20, info.encodingId[1]);
    return cells.problems();
}

bool GB28181ConfigDialog::takeRows(const QVector<SettingsTemplateFile::Row> &rows, QStringList &problems)
{
    return replaceWithTemplateRows(m_taskInfoList, rows, CellCount, parseTaskInfo, problems);
}

void GB28181ConfigDialog::emitConfirm()
{
    emit signalConfirmGB28181Config();
}

} // namespace CorvexPlugin
