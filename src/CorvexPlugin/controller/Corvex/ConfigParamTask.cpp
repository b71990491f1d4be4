/*
 * Writes cloned parameter groups to one target device. setTaskInfo must come first, since it makes
 * the clones that execute runs; execute logs in, gives them the target's channels, adds up the
 * writes they announce and then runs them one by one. Their results come back through
 * onConvertRetToSignal, which turns the count of results into a percentage. m_closed marks that
 * the row has had its final result, whether from there or from reportUnfinished.
 */
#include "controller/Corvex/ConfigParamTask.h"

#include "Common/Device/DeviceChannels.h"

#include "BaseCopyer.h"
#include "CopyerManager.h"
#include "kalui/ShareTools.h"

#include <QHostAddress>
#include <QHostInfo>

#include <algorithm>

namespace CorvexPlugin {

namespace {

// A host name is resolved once before the login; a literal, or a name that does not resolve, is used as given.
QString loginAddress(const QString &entered)
{
    QHostAddress literal;
    if (literal.setAddress(entered))
        return entered;
    const QHostInfo info = QHostInfo::fromName(entered);
    if (info.error() != QHostInfo::NoError || info.addresses().isEmpty())
        return entered;
    return info.addresses().constFirst().toString();
}

} // namespace

ConfigParamTask::ConfigParamTask()
    : m_cloner(new Mirrane::CopyerManager)
{
}

ConfigParamTask::~ConfigParamTask()
{
    delete m_cloner;
    qDeleteAll(m_clones);
}

void ConfigParamTask::setTaskInfo(const DeviceInfo &device, const QVector<Mirrane::BaseCopyer *> &copyers)
{
    setDeviceInfo(device);
    for (Mirrane::BaseCopyer *copyer : copyers) {
        // Each task needs clones of its own, because execute stores this target's channel numbers
        // in them and connects their results to this task.
        if (Mirrane::BaseCopyer *clone = m_cloner->creatMirrane(copyer))
            m_clones.append(clone);
    }
}

void ConfigParamTask::execute()
{
    if (isStopped())
        return;
    DeviceInfo target = m_device;
    // Only the login uses the resolved address; the results carry m_device.ip, the address as
    // entered.
    target.ip = loginAddress(m_device.ip);
    DeviceLoginGuard login(target);
    if (!login) {
        emit signalCorvexParaResult(m_device.ip, m_device.port, KindLoginFailed, -1, -1, -1, login.error());
        return;
    }
    m_loggedIn = true;

    const DeviceChannels channels = DeviceChannels::read(login.userId());
    QVector<int> analog = channels.analog;
    QVector<int> ip = channels.ip;
    int total = 0;
    for (Mirrane::BaseCopyer *clone : m_clones) {
        clone->setAnalogChanNo(analog);
        clone->setDigitalChanNo(ip);
        CORVEX_CHECK_CONNECT(connect(clone, &Mirrane::BaseCopyer::signalChannelConfigResult, this,
                                     &ConfigParamTask::onConvertRetToSignal));
        total += clone->getCopyerNumber();
    }
    // Published before the first write, so the first result is already measured against the full
    // count.
    m_total = total;

    // Cancel takes effect between groups; a group already begun writes all its channels.
    for (Mirrane::BaseCopyer *clone : m_clones) {
        if (isStopped())
            return;
        clone->setParameter(login.userId());
    }
    // Reached once every group has run, whatever its single writes returned; a failed login or a
    // stop leaves the result unset.
    setResult(1);
}

void ConfigParamTask::onConvertRetToSignal(int type, int channel, int error)
{
    ++m_done;
    const int total = m_total;
    // A total of 0 would divide by zero below, and a closed row takes no more results.
    if (total == 0 || m_closed)
        return;
    // A group reporting more writes than it announced must not push the row past its final state.
    const int percentage = std::min(100, m_done * 100 / total);
    // With a total of 3 the results give 33, 66 and 100; the third closes the row and a fourth is
    // dropped.
    if (percentage == 100)
        m_closed = true;
    emit signalCorvexParaResult(m_device.ip, m_device.port, KindCopyParameter, type, channel, percentage, error);
}

void ConfigParamTask::reportUnfinished()
{
    // A failed login has already sent its own row and a stopped task gets no closing one.
    if (!m_loggedIn || m_closed || isStopped())
        return;
    m_closed = true;
    emit signalCorvexParaResult(m_device.ip, m_device.port, KindCopyParameter, -1, WholeDeviceChannel, 100,
                                CodeNotSupported);
}

} // namespace CorvexPlugin
