/*
 * Takes one discovered device through activation, if its record says it needs it, and then through
 * re-addressing, if the run asks for it. Both steps are inner tasks called directly and in that
 * order, and the work goes on only when a step's result is 1. A failure leaves through a failure
 * signal and ends the task; success ends in finishTask(), which announces where the device can now
 * be reached.
 */
#include "controller/BatchControl/FastConfigTask/FastConfigTask.h"

#include "controller/QuarnActive/QuarnActiveTask.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnModify/QuarnModifyTask.h"

#include "QuarnErrors.h"
#include "kalui/ShareTools.h"

#include <QHostAddress>

#include <cstring>

namespace CorvexPlugin {

namespace {

constexpr int kStageModify = 3;

// Fills a fixed-size text field, cutting text that is too long. At most N - 1 bytes are copied
// over the zero fill, so a field of 16 takes up to 15 characters and still ends in a zero.
template <size_t N>
void putLatin1(char (&field)[N], const QString &text)
{
    const QByteArray bytes = text.toLatin1();
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), size_t(qMin(bytes.size(), int(N) - 1)));
}

} // namespace

FastConfigTask::FastConfigTask()
    : m_activeTask(new QuarnActiveTask)
    , m_modifyTask(new QuarnModifyTask)
{
    // Failures leave through this task; successes are read from the tasks' results on the worker thread.
    CORVEX_CHECK_CONNECT(
        connect(m_activeTask, &QuarnActiveTask::signalActiveResult, this, &FastConfigTask::signalActiveFailed));
    CORVEX_CHECK_CONNECT(
        connect(m_modifyTask, &QuarnModifyTask::signalModifyResult, this, &FastConfigTask::signalModifyFailed));
}

FastConfigTask::~FastConfigTask()
{
    // The inner tasks are created without a parent, so they must be deleted here.
    delete m_activeTask;
    delete m_modifyTask;
}

void FastConfigTask::setFastConfigSettings(const FastConfigSettings &settings)
{
    m_settings = settings;
}

void FastConfigTask::setDeviceInfo(const QUARN_DEVICE_INFO &record, int index)
{
    m_record = record;
    m_index = index;
}

QString FastConfigTask::recordAddress() const
{
    return quarnLatin1(m_record.ipv4Address);
}

void FastConfigTask::execute()
{
    // An already activated device skips this block, so its admin password must already match the
    // run's for the re-addressing below.
    if (m_record.notActivated == 1) {
        QuarnActiveTaskInfo info;
        info.serial = quarnSerial(m_record);
        info.ip = recordAddress();
        info.port = m_record.port;
        info.password = m_settings.adminPassword;
        m_activeTask->setActiveTaskInfo(info);
        m_activeTask->execute();
        if (m_activeTask->result() != 1)
            return; // reported through signalActiveFailed
    }
    modifyNetParam();
}

void FastConfigTask::modifyNetParam()
{
    const FastConfigNetworkSettings &network = m_settings.network;
    if (!network.modifyNetParam) {
        finishTask();
        return;
    }
    // The address depends only on the start address and this device's index, so a failure on one
    // device does not shift the addresses of the others.
    m_newIp = getNewIp(network.startIp, m_index);
    if (m_newIp.isEmpty()) {
        // No address left for this device: it keeps its own, and nobody else is given one twice.
        emit signalModifyFailed(recordAddress(), m_record.port, kStageModify, 0, QUARN_ERROR_PARAMETER);
        return;
    }
    QuarnModifyTaskInfo info;
    // The device is contacted under its current address; the new one travels only inside netParam.
    info.ip = recordAddress();
    info.port = m_record.port;
    info.mac = quarnLatin1(m_record.macAddress);
    info.password = m_settings.adminPassword;
    info.netParam = netParam(m_record, network, m_newIp);
    m_modifyTask->setModifyTaskInfo(info);
    m_modifyTask->execute();
    // On any other result nothing is announced here, because the inner task's failure signal is
    // relayed by the connection made in the constructor.
    if (m_modifyTask->result() == 1)
        finishTask();
}

void FastConfigTask::finishTask()
{
    // After re-addressing the old address no longer applies, so the new address and the run's port
    // are announced instead of the record's.
    if (m_settings.network.modifyNetParam)
        emit signalQuarnTaskFinished(m_newIp, m_settings.network.port);
    else
        emit signalQuarnTaskFinished(recordAddress(), m_record.port);
}

QuarnNetParam FastConfigTask::netParam(const QUARN_DEVICE_INFO &record, const FastConfigNetworkSettings &network,
                                       const QString &newIp)
{
    QuarnNetParam block;
    std::memset(&block, 0, sizeof block);
    // The record's values go in before the run's, so the run's address, mask, gateway and ports
    // win; calling this later could overwrite them.
    netParamFromRecord(record, block);
    putLatin1(block.ipv4Address, newIp);
    putLatin1(block.ipv4SubnetMask, network.subnetMask);
    putLatin1(block.ipv4Gateway, network.gateway);
    block.dhcpEnabled = 0;
    block.port = static_cast<uint16_t>(network.port);
    block.httpPort = static_cast<uint16_t>(network.httpPort);
    return block;
}

QString FastConfigTask::getNewIp(const QString &startIp, int index)
{
    const QStringList parts = startIp.trimmed().split(QLatin1Char('.'));
    // A text such as "10.1.2" has three parts and is refused, as is a negative index.
    if (parts.size() != 4 || index < 0)
        return QString();
    quint64 address = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok, 10);
        if (!ok || octet > 255)
            return QString();
        // Shifts each octet in from the right, so the first one written ends up as the highest
        // byte.
        address = (address << 8) | octet;
    }
    address += quint64(index);
    if (address > 0xffffffffULL)
        return QString();
    return QHostAddress(quint32(address)).toString();
}

} // namespace CorvexPlugin
