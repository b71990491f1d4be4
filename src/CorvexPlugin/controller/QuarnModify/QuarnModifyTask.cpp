#include "QuarnModifyTask.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"

#include "kalui/TextConvert.h"

namespace CorvexPlugin {

QuarnModifyTask::QuarnModifyTask()
    : m_handler(new QuarnHandler)
{
    registerQuarnOperateInfoMetaType();
}

QuarnModifyTask::~QuarnModifyTask()
{
    delete m_handler;
}

void QuarnModifyTask::setModifyTaskInfo(const QuarnModifyTaskInfo &info)
{
    m_info = info;
}

void QuarnModifyTask::execute()
{
    // The MAC bytes as the device announced them, whatever they are (the key holds one character per byte).
    const QByteArray mac = quarnMacBytes(m_info.mac);
    const QByteArray password = kalui::ConvertFromUnicode(m_info.password);
    char reply[128] = {};
    QuarnNetParam block = m_info.netParam;
    if (!m_handler->modifyDeviceNetParamV40(mac, password.constData(), &block, reply, sizeof(reply))) {
        m_result = 0;
        emit signalModifyResult(m_info.ip, m_info.port, 3, 0, m_handler->getLastError());
        return;
    }
    m_result = 1;
    QuarnOperateInfo done;
    done.deviceInfo.serialNo = quarnShown(m_info.serial);
    done.deviceInfo.spareText = m_info.mac;
    done.operateKind = 2;
    done.netParam = m_info.netParam;
    emit signalModifySuccess(QVariant::fromValue(done));
    if (m_info.tessioSupported && m_info.tessioChecked != m_info.tessioEnabled)
        setTessio();
}

void QuarnModifyTask::setTessio()
{
    // Switching on may need the code first; switching off never does.
    const int value = m_info.tessioChecked ? 1 : 2;
    const QString code = m_info.tessioChecked ? m_info.verificationCode : QString();
    if (!m_handler->switchTessio(m_info.serial, value, code, m_info.password))
        emit signalModifyResult(m_info.ip, m_info.port, 4, 0, m_handler->getLastError());
}

void QuarnModifyTask::stop()
{
    // A single network change cannot be stopped halfway.
}

} // namespace CorvexPlugin
