/*
 * Carries one repair through the shared UBootUpgrade: reply to the device, poll the transfer, stop
 * its TFTP server. Once the reply has succeeded, every way out of the loop reaches stopTftpServer,
 * including a stop request.
 */
#include "Public/UBootUpgrade/RepairTask.h"

#include "Public/UBootUpgrade/UBootUpgrade.h"

#include <QThread>

namespace CorvexPlugin {

namespace {

const int cPollMs = 1000;
const int cSent = 1;
const int cSending = 2;

} // namespace

RepairTask::RepairTask() = default;

void RepairTask::setUpgradeInfo(const UBootUpgradeInfo &info)
{
    m_info = info;
}

void RepairTask::stop()
{
    m_stop = true;
}

int RepairTask::errorCode() const
{
    // lastError() clears the saved reply error as it reads it, so call this once per failure.
    const int error = UBootUpgrade::instance()->lastError();
    return error != 0 ? error : NoErrorNumber;
}

void RepairTask::execute()
{
    UBootUpgrade *engine = UBootUpgrade::instance();
    if (m_stop)
        return;
    if (!engine->replyUBoot(m_info)) {
        emit signalResult(m_info.mac, m_info.ip, errorCode());
        return;
    }
    int progress = -1;
    int state = -1;
    bool failed = false;
    while (!m_stop) {
        progress = -1;
        state = -1;
        if (!engine->getProgress(m_info.mac, m_info.ip, progress, state)) {
            emit signalResult(m_info.mac, m_info.ip, errorCode());
            failed = true;
            break;
        }
        emit signalProgress(m_info.mac, m_info.ip, state, progress);
        // Any state but 2 ends the polling; the check after the loop decides whether that was a
        // failure.
        if (state != cSending)
            break;
        // Sleeping in 50 ms slices lets a stop request take effect without waiting out the full
        // second.
        for (int waited = 0; waited < cPollMs && !m_stop; waited += 50)
            QThread::msleep(50);
    }
    // A transfer that ended without the file sent is a failure, never a row left at its last percentage.
    if (!failed && !m_stop && state != cSent && progress != 100)
        emit signalResult(m_info.mac, m_info.ip, errorCode());
    engine->stopTftpServer(m_info.mac, m_info.ip);
}

} // namespace CorvexPlugin
