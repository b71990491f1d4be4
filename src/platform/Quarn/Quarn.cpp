/*
 * Turns the exported C calls into work for the C++ classes behind them and their outcomes into
 * return values. Discovery calls go to the one QuarnDiscovery instance; device calls check their
 * arguments, pack them into tagged fields and go through request() to QuarnClient::transact().
 * Outcomes leave through succeed() or fail(), which set the calling thread's last error, so
 * QUARN_GetLastError must be asked on the same thread before its next call.
 */
#include "Quarn.h"

#include "QuarnClient.h"
#include "QuarnDiscovery.h"
#include "QuarnLog.h"
#include "RegularFile.h"
#include "ShownText.h"
#include "wire/QuarnEnvelope.h"
#include "wire/QuarnRecordCodec.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

using QuarnWire::Field;
using QuarnWire::Operation;

namespace {

// One per thread, so a failure on one thread can't overwrite the error another is about to read.
thread_local int t_lastError = 0;

// Limit in bytes for the input and for the output of a config call, each taken alone.
constexpr unsigned kMaxRecord = 60000;

// Clears the last error too, so a success never leaves an older failure behind.
int succeed(int value = 1)
{
    t_lastError = QUARN_ERROR_NONE;
    return value;
}

int fail(int error)
{
    t_lastError = error;
    return -1;
}

// For calls whose outcome is a bare error code: 0 becomes a return of 1, anything else a return of
// -1 with the code kept. Failures are logged at level 1 and successes at level 3.
int finish(int error, const char *call)
{
    QUARN_LOG(error ? 1 : 3, std::string(call) + (error ? ": error " + std::to_string(error) : ": ok"));
    return error ? fail(error) : succeed();
}

// Accepts 1 to 255 bytes. strnlen stops at 256, so a text without a terminator is not followed any
// further.
bool validText(const char *text)
{
    return text && *text && strnlen(text, 256) < 256;
}

Field textField(uint16_t tag, const char *text)
{
    return Field{tag, std::string(text ? text : "")};
}

// Runs one exchange, logs it by call name and target (never an argument) and keeps the error for this thread.
int request(const char *call, bool bySerial, const char *target, Operation operation, std::vector<Field> &arguments,
            QuarnClient::Reply &reply)
{
    const int error = QuarnClient::transact(bySerial, target, operation, arguments, reply);
    // An exchange error comes first, then the device's own verdict. A result of 2 gives code 0 and
    // is returned as 2; a result of 0 with error 0 gives QUARN_ERROR_DEVICE_DENY and a return of
    // -1.
    const int code = error ? error : (reply.result >= 1 ? 0 : (reply.error ? reply.error : QUARN_ERROR_DEVICE_DENY));
    QUARN_LOG(code ? 1 : 3,
              std::string(call) + (bySerial ? " serial=" : " mac=") + shownText(target)
                  + " result=" + std::to_string(error ? -1 : reply.result) + " error=" + std::to_string(code));
    if (code)
        return fail(code);
    return succeed(reply.result);
}

// The key file of a key-file reset: a regular file, read up to the key field's width.
bool readKeyFile(const QuarnResetParam &param, std::string &content)
{
    // The path may fill its field with no terminator, so its length is bounded by the field.
    const std::string path(param.keyFilePath, strnlen(param.keyFilePath, sizeof(param.keyFilePath)));
    FileGuard::RegularFile file;
    if (file.open(path, UINT64_MAX) != FileGuard::FileCheck::Ok)
        return false;
    // No more than the key field holds.
    content.assign(static_cast<size_t>(std::min<uint64_t>(file.size(), sizeof(param.key))), '\0');
    // An empty file counts as read and gives an empty key.
    return content.empty() || file.readAt(0, &content[0], content.size());
}

int configCall(const char *call, Operation operation, const char *serial, unsigned number, const void *input,
               unsigned inputSize, void *output, unsigned outputSize)
{
    // A null pointer is fine only with a size of 0: no input with inputSize 0 passes, a null input
    // with inputSize 4 is refused.
    if (!validText(serial) || (inputSize && !input) || (outputSize && !output) || inputSize > kMaxRecord
        || outputSize > kMaxRecord)
        return finish(QUARN_ERROR_PARAMETER, call);
    std::vector<Field> arguments{QuarnWire::u32Field(QuarnWire::TagConfigNumber, number),
                                 QuarnWire::u32Field(QuarnWire::TagOutputSize, outputSize)};
    if (inputSize)
        arguments.push_back(Field{QuarnWire::TagInput, std::string(static_cast<const char *>(input), inputSize)});
    QuarnClient::Reply reply;
    const int result = request(call, true, serial, operation, arguments, reply);
    if (result < 1)
        return result;
    // The device has already carried out the operation here; fail() replaces the success that
    // request() recorded.
    if (reply.output.size() > outputSize)
        return fail(QUARN_ERROR_BUFFER_TOO_SMALL);
    // With outputSize 0 the output may be null, and memcpy must not be given null even for zero
    // bytes. A shorter answer leaves the rest of the caller's buffer as it was.
    if (!reply.output.empty())
        std::memcpy(output, reply.output.data(), reply.output.size());
    return result;
}

} // namespace

QUARN_API int QUARN_SetLogToFile(int level, const char *folder, int autoDelete)
{
    // The name gives the default folder "log/Quarn" and the file prefix "Quarn_". Whatever makes
    // open() fail is reported as a parameter error.
    return PlatformLog::named("Quarn").open(level, folder, autoDelete != 0) ? succeed() : fail(QUARN_ERROR_PARAMETER);
}

QUARN_API int QUARN_Start_V40(QUARN_DEVICE_FIND_CALLBACK_V40 callback, int, void *user)
{
    return finish(QuarnDiscovery::instance().start(callback, user), "Start_V40");
}

QUARN_API int QUARN_Stop(void)
{
    return finish(QuarnDiscovery::instance().stop(), "Stop");
}

QUARN_API int QUARN_SendInquiry(void)
{
    return finish(QuarnDiscovery::instance().sendInquiry(), "SendInquiry");
}

QUARN_API int QUARN_Clearup(void)
{
    return finish(QuarnDiscovery::instance().clearup(), "Clearup");
}

QUARN_API int QUARN_IsReportCurrent(void)
{
    // Asked for every report: not logged.
    const int current = QuarnDiscovery::instance().reportIsCurrent();
    // A return of 0 is an answer here, not a failure: it goes through succeed() and leaves no
    // error.
    return current < 0 ? fail(QUARN_ERROR_WRONG_THREAD) : succeed(current);
}

QUARN_API int QUARN_ActivateDevice(const char *serial, const char *password)
{
    // Only a null password is refused here; an empty one goes on as an empty field.
    if (!validText(serial) || !password)
        return finish(QUARN_ERROR_PARAMETER, "ActivateDevice");
    std::vector<Field> arguments{textField(QuarnWire::TagPassword, password)};
    QuarnClient::Reply reply;
    return request("ActivateDevice", true, serial, Operation::Activate, arguments, reply);
}

QUARN_API int QUARN_ModifyDeviceNetParam_V40(const char *mac, const char *password, const QuarnNetParam *param,
                                             char *reply, unsigned replySize)
{
    if (!validText(mac) || !password || !param || (replySize && !reply))
        return finish(QUARN_ERROR_PARAMETER, "ModifyDeviceNetParam_V40");
    std::vector<Field> arguments{
        textField(QuarnWire::TagPassword, password),
        Field{QuarnWire::TagNetParam, std::string(reinterpret_cast<const char *>(param), sizeof(*param))}};
    QuarnClient::Reply answer;
    const int result = request("ModifyDeviceNetParam_V40", false, mac, Operation::ModifyNetParam, arguments, answer);
    // An answer longer than the buffer is cut, not refused: with replySize 64 and 100 bytes of
    // answer, the first 64 are copied. No terminator is added.
    if (result >= 1 && reply && replySize)
        std::memcpy(reply, answer.output.data(), std::min<size_t>(replySize, answer.output.size()));
    return result;
}

QUARN_API int QUARN_ResetPasswd_V40(const char *serial, const QuarnResetParam *param, char *result256)
{
    // The caller must set size to the size of the structure, as the whole of it is copied into the
    // request below.
    if (!validText(serial) || !param || param->size != static_cast<int32_t>(sizeof(QuarnResetParam)))
        return finish(QUARN_ERROR_PARAMETER, "ResetPasswd_V40");
    std::vector<Field> arguments{
        Field{QuarnWire::TagInput, std::string(reinterpret_cast<const char *>(param), sizeof(*param))}};
    if (param->resetMode == QUARN_RESET_KEY_FILE) {
        std::string key;
        if (!readKeyFile(*param, key))
            return finish(QUARN_ERROR_FILE, "ResetPasswd_V40");
        arguments.push_back(Field{QuarnWire::TagKeyFile, key});
        // The field has its own copy by now, and transact() wipes that one after encoding it.
        QuarnWire::wipe(key);
    }
    QuarnClient::Reply reply;
    const int result = request("ResetPasswd_V40", true, serial, Operation::ResetPassword, arguments, reply);
    // result256 must have room for 256 bytes when it is given; null means the caller doesn't want
    // the answer.
    if (result >= 1 && result256)
        std::memcpy(result256, reply.output.data(), std::min<size_t>(256, reply.output.size()));
    return result;
}

QUARN_API int QUARN_ResetDefaultPasswd(const char *serial, const char *securityCode)
{
    if (!validText(serial) || !securityCode)
        return finish(QUARN_ERROR_PARAMETER, "ResetDefaultPasswd");
    std::vector<Field> arguments{textField(QuarnWire::TagSecurityCode, securityCode)};
    QuarnClient::Reply reply;
    return request("ResetDefaultPasswd", true, serial, Operation::ResetDefaultPassword, arguments, reply);
}

QUARN_API int QUARN_GetDeviceConfig(const char *serial, unsigned type, const void *input, unsigned inputSize,
                                    void *output, unsigned outputSize)
{
    return configCall("GetDeviceConfig", Operation::GetConfig, serial, type, input, inputSize, output, outputSize);
}

QUARN_API int QUARN_SetDeviceConfig(const char *serial, unsigned command, const void *input, unsigned inputSize,
                                    void *output, unsigned outputSize)
{
    return configCall("SetDeviceConfig", Operation::SetConfig, serial, command, input, inputSize, output, outputSize);
}

QUARN_API int QUARN_GetLastError(void)
{
    // Reading doesn't reset the value, so asking twice gives the same code.
    return t_lastError;
}
