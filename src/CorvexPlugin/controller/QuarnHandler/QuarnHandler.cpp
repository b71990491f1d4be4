/*
 * Passes requests to the discovery library and brings its device reports over to the thread this
 * object lives on. The callback filters a report and puts a copy into a queue under a mutex; a
 * queued call then empties it in portions and emits the signals. Requests by serial or MAC first
 * check the target, and a refusal made here is kept per thread so that getLastError() can return
 * it in place of the library's error. Error codes must therefore be read on the thread that made
 * the call, before its next request.
 */
#include "QuarnHandler.h"

#include "QuarnReportFilter.h"
#include "QuarnSettings.h"
#include "kalui/TextConvert.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace CorvexPlugin {

namespace {

// A refusal of the handler itself (a text too long for its field), read back by getLastError on the same thread.
thread_local int t_refusal = 0;

bool succeeded(int result)
{
    return result >= 1;
}

int beforeCall()
{
    // A refusal left from an earlier call would otherwise hide the library's error in
    // getLastError().
    t_refusal = 0;
    return 0;
}

bool refuse(int error = QUARN_ERROR_PARAMETER)
{
    t_refusal = error;
    return false;
}

// Starts a request by serial number or MAC: refused, with nothing sent, when the library would not receive the
// target exactly (it reads up to the first zero byte).
bool beforeRequest(const QByteArray &target)
{
    beforeCall();
    // A QByteArray may hold zero bytes but goes out as a C string: "AB\0CD" would arrive as "AB"
    // and could name another device.
    return (!target.isEmpty() && !target.contains('\0')) || refuse(QUARN_ERROR_NO_DEVICE);
}

// Copies the bytes of text into a field of width bytes; false when they do not fit.
template <size_t N>
bool putBytes(char (&field)[N], const QByteArray &text)
{
    // A text of exactly N bytes is accepted and then has no terminator. Shorter texts rely on the
    // caller having zeroed the field, since the rest is not written here.
    if (static_cast<size_t>(text.size()) > N)
        return false;
    std::memcpy(field, text.constData(), static_cast<size_t>(text.size()));
    return true;
}

} // namespace

QuarnHandler::QuarnHandler()
{
    QUARN_SetLogToFile(3, nullptr, 1);
}

QuarnHandler::~QuarnHandler()
{
    // The library was given this object as the callback's user pointer, so discovery is stopped
    // before the queue and its mutex are destroyed.
    stop();
}

void QuarnHandler::registerMetaTypes()
{
    qRegisterMetaType<QUARN_DEVICE_INFO_V40>("QUARN_DEVICE_INFO_V40");
}

bool QuarnHandler::start()
{
    // A second start succeeds without registering the callback again.
    if (m_started)
        return true;
    beforeCall();
    m_started = succeeded(QUARN_Start_V40(&QuarnHandler::deviceFindCallback, 1, this));
    return m_started;
}

bool QuarnHandler::stop()
{
    if (!m_started)
        return true;
    beforeCall();
    // When the library fails to stop, the flag stays set, so a later stop() tries again instead of
    // reporting success.
    if (succeeded(QUARN_Stop()))
        m_started = false;
    return !m_started;
}

bool QuarnHandler::sendInquiry()
{
    beforeCall();
    return succeeded(QUARN_SendInquiry());
}

bool QuarnHandler::clearup()
{
    beforeCall();
    // Reports from before the clear-up speak of devices the library no longer knows: a stale "online" would list
    // one again. Those waiting here go; one the library hands over meanwhile waits for the lock and is then taken
    // only when gathered after the clear-up, so a device that answers at once is not lost.
    QMutexLocker lock(&m_reportsMutex);
    // The lock is held across both the library call and the clearing of the queue, so
    // queueReport() cannot slip a report in between them.
    const bool cleared = succeeded(QUARN_Clearup());
    m_reports.clear();
    return cleared;
}

int QuarnHandler::deviceLimit()
{
    return QuarnSettings::currentMaxDevices();
}

bool QuarnHandler::activateDevice(const QByteArray &serial, const char *password)
{
    if (!beforeRequest(serial))
        return false;
    return succeeded(QUARN_ActivateDevice(serial.constData(), password));
}

bool QuarnHandler::modifyDeviceNetParamV40(const QByteArray &mac, const char *password, QuarnNetParam *param,
                                           char *reply, int size)
{
    if (!beforeRequest(mac))
        return false;
    return succeeded(
        QUARN_ModifyDeviceNetParam_V40(mac.constData(), password, param, reply, static_cast<unsigned>(size)));
}

bool QuarnHandler::resetPasswdV40(const QByteArray &serial, QuarnResetParam *param, char *reply256)
{
    if (!beforeRequest(serial))
        return false;
    return succeeded(QUARN_ResetPasswd_V40(serial.constData(), param, reply256));
}

bool QuarnHandler::resetDefaultPasswd(const QByteArray &serial, const char *securityCode)
{
    if (!beforeRequest(serial))
        return false;
    return succeeded(QUARN_ResetDefaultPasswd(serial.constData(), securityCode));
}

bool QuarnHandler::getDeviceConfig(const QByteArray &serial, int type, void *input, int inputSize, void *output,
                                   int outputSize)
{
    if (!beforeRequest(serial))
        return false;
    return succeeded(QUARN_GetDeviceConfig(serial.constData(), static_cast<unsigned>(type), input,
                                           static_cast<unsigned>(inputSize), output,
                                           static_cast<unsigned>(outputSize)));
}

bool QuarnHandler::setDeviceConfig(const QByteArray &serial, int command, void *input, int inputSize, void *output,
                                   int outputSize)
{
    if (!beforeRequest(serial))
        return false;
    return succeeded(QUARN_SetDeviceConfig(serial.constData(), static_cast<unsigned>(command), input,
                                           static_cast<unsigned>(inputSize), output,
                                           static_cast<unsigned>(outputSize)));
}

bool QuarnHandler::setTessioEnable(const QByteArray &serial, int value, const QString &password, char *reply128)
{
    if (!beforeRequest(serial))
        return false;
    QuarnTessioEnableParam block{};
    // The block starts zeroed and states its own size; the password is then placed without a
    // terminator of its own.
    block.size = sizeof(block);
    block.enable = static_cast<uint8_t>(value);
    const bool fits = putBytes(block.password, kalui::ConvertFromUnicode(password));
    // With a password that does not fit, the library is not called at all, and the 0 here is only
    // a placeholder that the return below ignores.
    const int result = fits
        ? QUARN_SetDeviceConfig(serial.constData(), QUARN_COMMAND_TESSIO_ENABLE, &block, sizeof(block), reply128, 128)
        : 0;
    // The block holds the password in plain form, so it is wiped on the refused path as well.
    // OPENSSL_cleanse is used because a plain memset before the end of the block's life may be
    // optimised away.
    OPENSSL_cleanse(&block, sizeof(block));
    // Unlike succeeded(), which takes 1 or more, only exactly 1 counts here.
    return fits ? result == 1 : refuse();
}

bool QuarnHandler::setTessioVerificationCode(const QByteArray &serial, const QString &code, const QString &password,
                                             char *reply128)
{
    if (!beforeRequest(serial))
        return false;
    QuarnTessioCodeParam block{};
    block.size = sizeof(block);
    // The second text is not converted when the first does not fit; either failure leads to the
    // same refusal below.
    const bool fits = putBytes(block.verificationCode, kalui::ConvertFromUnicode(code))
        && putBytes(block.password, kalui::ConvertFromUnicode(password));
    const int result = fits
        ? QUARN_SetDeviceConfig(serial.constData(), QUARN_COMMAND_TESSIO_CODE, &block, sizeof(block), reply128, 128)
        : 0;
    OPENSSL_cleanse(&block, sizeof(block));
    return fits ? result == 1 : refuse();
}

bool QuarnHandler::switchTessio(const QByteArray &serial, int value, const QString &code, const QString &password)
{
    char reply[128] = {};
    // An empty code skips the first command and leaves the device's code as it is. If the first
    // command succeeds and the second fails, the new code has already been sent and is not taken
    // back.
    if (!code.isEmpty() && !setTessioVerificationCode(serial, code, password, reply))
        return false;
    return setTessioEnable(serial, value, password, reply);
}

int QuarnHandler::getLastError()
{
    // A refusal wins because no library call was made for it, so the library's own error would
    // belong to an earlier request.
    return t_refusal ? t_refusal : QUARN_GetLastError();
}

void QuarnHandler::deviceFindCallback(const QUARN_DEVICE_INFO_V40 *record, void *user)
{
    if (record && user && QuarnReportFilter::accepts(*record))
        static_cast<QuarnHandler *>(user)->queueReport(*record);
}

void QuarnHandler::queueReport(const QUARN_DEVICE_INFO_V40 &record)
{
    QMutexLocker lock(&m_reportsMutex);
    // The check is made under the same lock that clearup() holds, so a report cannot be found
    // current and then be queued after a clear-up has emptied the queue.
    if (QUARN_IsReportCurrent() == 0)
        return;
    m_reports.push_back(record);
    // Only the report that makes the queue non-empty asks for a delivery; later ones are covered
    // by that turn or by the turns it requests. With 2500 reports waiting, three turns emit 1024,
    // 1024 and 452.
    if (m_reports.size() == 1)
        QMetaObject::invokeMethod(this, &QuarnHandler::deliverReports, Qt::QueuedConnection);
}

void QuarnHandler::deliverReports()
{
    std::vector<QUARN_DEVICE_INFO_V40> reports;
    {
        // The lock covers only taking the portion out. Signals are emitted after it is released,
        // so a directly connected slot may call clearup(), which takes the same non-recursive
        // mutex, and the library's thread does not wait for slots.
        QMutexLocker lock(&m_reportsMutex);
        const size_t count = std::min<size_t>(m_reports.size(), kReportsPerTurn);
        reports.assign(m_reports.begin(), m_reports.begin() + static_cast<std::ptrdiff_t>(count));
        m_reports.erase(m_reports.begin(), m_reports.begin() + static_cast<std::ptrdiff_t>(count));
        // With reports left over, the queue does not pass through empty, so queueReport() would
        // not ask for another turn; it has to be requested here.
        if (!m_reports.empty())
            QMetaObject::invokeMethod(this, &QuarnHandler::deliverReports, Qt::QueuedConnection);
    }
    for (const QUARN_DEVICE_INFO_V40 &record : reports) {
        // Kind 2 is an update and 3 is offline; every other value is reported as online.
        if (record.resultKind == 2)
            emit signalDeviceUpdate(record);
        else if (record.resultKind == 3)
            emit signalDeviceOffline(record);
        else
            emit signalDeviceOnline(record);
    }
}

} // namespace CorvexPlugin
