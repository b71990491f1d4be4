/*
 * Activates one device and then, if the request asks for it, sets its cloud service. The
 * activation itself gives one signal, success or failure; a failure of the cloud step adds a
 * second one after the success. setActiveTaskInfo must be called before execute.
 */
#include "QuarnActiveTask.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"

#include "kalui/TextConvert.h"

namespace CorvexPlugin {

QuarnActiveTask::QuarnActiveTask()
    : m_handler(new QuarnHandler)
{
    registerQuarnOperateInfoMetaType();
}

QuarnActiveTask::~QuarnActiveTask()
{
    delete m_handler;
}

void QuarnActiveTask::setActiveTaskInfo(QuarnActiveTaskInfo info)
{
    m_info = std::move(info);
}

void QuarnActiveTask::execute()
{
    // Held in a local so that the pointer from constData stays valid during the call.
    const QByteArray password = kalui::ConvertFromUnicode(m_info.password);
    if (!m_handler->activateDevice(m_info.serial, password.constData())) {
        // The result follows the activation alone: a cloud-service failure later leaves it at 1.
        m_result = 0;
        emit signalActiveResult(m_info.ip, m_info.port, 0, 0, m_handler->getLastError());
        return;
    }
    m_result = 1;
    QuarnOperateInfo done;
    done.deviceInfo.serialNo = quarnShown(m_info.serial);
    done.deviceInfo.password = m_info.password;
    done.deviceInfo.ip = m_info.ip;
    done.deviceInfo.port = m_info.port;
    done.operateKind = 1;
    done.activeState = 1;
    emit signalActiveSuccess(QVariant::fromValue(done));
    if (m_info.tessioValue != -1)
        setTessio();
}

void QuarnActiveTask::setTessio()
{
    // Success is silent here; a type 4 failure can therefore follow a success signal for the same
    // device.
    if (!m_handler->switchTessio(m_info.serial, m_info.tessioValue, m_info.verificationCode, m_info.password))
        emit signalActiveResult(m_info.ip, m_info.port, 4, 0, m_handler->getLastError());
}

void QuarnActiveTask::stop()
{
    // A single activation cannot be stopped halfway.
}

} // namespace CorvexPlugin
