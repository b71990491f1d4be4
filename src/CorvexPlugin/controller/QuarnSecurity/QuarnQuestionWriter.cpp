/*
 * Packs the questions and the password into one block and sends that block to each device in turn.
 * It is built once, before the loop; if that fails, no device is contacted and each one is
 * reported with a parameter error. The finishing signal comes last in both cases.
 */
#include "QuarnQuestionWriter.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"

#include "kalui/TextConvert.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

// N is deduced from the array. 16 bytes fill a char[16] with no closing zero, and 17 are refused.
// Bytes behind a shorter text keep their old content, so the block must be zeroed first.
template <size_t N>
bool putBytes(char (&field)[N], const QByteArray &bytes)
{
    if (static_cast<size_t>(bytes.size()) > N)
        return false;
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

} // namespace

// Entries are filled in list order, not by questionId, and the unused ones keep isSet 0. After a
// false return the block may be half filled and must not be sent.
bool QuarnQuestionWriter::buildBlock(const QVector<QuestionInfo> &questions, const QString &password,
                                     QuarnSecurityQuestionParam &block)
{
    std::memset(&block, 0, sizeof(block));
    block.size = sizeof(block);
    if (questions.size() > 15 || !putBytes(block.password, kalui::ConvertFromUnicode(password)))
        return false;
    for (int i = 0; i < questions.size(); ++i) {
        QuarnSecurityQuestionEntry &entry = block.entries[i];
        entry.questionId = questions[i].questionId;
        if (!putBytes(entry.answer, kalui::ConvertFromUnicode(questions[i].answer)))
            return false;
        entry.isSet = 1;
    }
    return true;
}

void QuarnQuestionWriter::run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QVector<QuestionInfo> &questions,
                              const QString &password)
{
    auto block = std::make_unique<QuarnSecurityQuestionParam>();
    const bool built = buildBlock(questions, password, *block);
    QuarnHandler handler;
    for (const QUARN_DEVICE_INFO_V40 &device : devices) {
        const QString ip = quarnText(device.ipv4Address);
        if (!built) {
            emit signalExportGuidFileResult(ip, device.port, 2, 0, QUARN_ERROR_PARAMETER);
            continue;
        }
        char reply[256] = {};
        if (!handler.setDeviceConfig(quarnSerial(device), QUARN_COMMAND_SECURITY_QUESTIONS, block.get(), sizeof(*block),
                                     reply, sizeof(reply)))
            emit signalExportGuidFileResult(ip, device.port, 2, 0, handler.getLastError());
    }
    // Runs after a failed build too, since the password may already be in the block.
    OPENSSL_cleanse(block.get(), sizeof(*block));
    emit signalFinished();
}

} // namespace CorvexPlugin
