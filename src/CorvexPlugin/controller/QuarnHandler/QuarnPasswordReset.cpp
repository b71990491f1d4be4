/*
 * Carries out the library requests of a password reset for one serial number. Each request fills a
 * local buffer, from which only the needed part is handed to the caller. Key requests and the
 * reset record their error straight after the call, while reading the questions leaves lastError()
 * unchanged.
 */
#include "controller/QuarnHandler/QuarnPasswordReset.h"

#include "controller/QuarnHandler/ResetRequestBlock.h"

#include "QuarnRecords.h"

#include <openssl/crypto.h>

#include <cstring>
#include <memory>

namespace CorvexPlugin {

namespace {

constexpr int kLongRequestWidth = 384;
constexpr int kShortRequestWidth = 256;
constexpr int kQuestionEntries = 15;

} // namespace

QuarnPasswordReset::QuarnPasswordReset(const QByteArray &serial)
    : m_serial(serial)
{
}

QuarnPasswordReset::QuestionState QuarnPasswordReset::readQuestions(QList<int> &setNumbers)
{
    // The caller's list stays empty unless the result is QuestionsSet.
    setNumbers.clear();
    auto questions = std::make_unique<QuarnSecurityQuestionParam>();
    std::memset(questions.get(), 0, sizeof(QuarnSecurityQuestionParam));
    questions->size = sizeof(QuarnSecurityQuestionParam);
    QuestionState state = QuestionsUnread;
    if (m_handler.getDeviceConfig(m_serial, QUARN_CONFIG_SECURITY_QUESTIONS, nullptr, 0, questions.get(),
                                  sizeof(QuarnSecurityQuestionParam))) {
        QList<int> numbers;
        for (int i = 0; i < kQuestionEntries; ++i) {
            if (questions->entries[i].isSet == 1)
                numbers << questions->entries[i].questionId;
        }
        // Exactly three entries must be marked as set; two or four both give QuestionsMissing, and
        // the numbers found are dropped.
        state = numbers.size() == 3 ? QuestionsSet : QuestionsMissing;
        if (state == QuestionsSet)
            setNumbers = numbers;
    }
    // The reply may carry answers: they do not stay in memory.
    OPENSSL_cleanse(questions.get(), sizeof(QuarnSecurityQuestionParam));
    return state;
}

bool QuarnPasswordReset::readKeyRequest(bool longForm, QuarnKeyRequest &request, int &width)
{
    std::memset(&request, 0, sizeof(request));
    width = longForm ? kLongRequestWidth : kShortRequestWidth;
    // The output size offered is four bytes more than the text width: 388 for the long form and
    // 260 for the short one.
    const bool read = m_handler.getDeviceConfig(m_serial,
                                                longForm ? QUARN_CONFIG_KEY_REQUEST : QUARN_CONFIG_KEY_REQUEST_SHORT,
                                                nullptr, 0, &request, 4 + width);
    // The error is fetched at once because the handler's next request would replace it.
    m_lastError = read ? 0 : m_handler.getLastError();
    return read;
}

bool QuarnPasswordReset::keyRequestText(QString &text)
{
    QuarnKeyRequest request;
    int width = 0;
    if (!readKeyRequest(true, request, width))
        return false;
    // The scan is bounded by the width, so a reply that fills the field without a zero byte is
    // still read correctly.
    text = QString::fromUtf8(request.data, static_cast<int>(strnlen(request.data, kLongRequestWidth)));
    return true;
}

bool QuarnPasswordReset::keyRequestBytes(bool longForm, QByteArray &bytes)
{
    QuarnKeyRequest request;
    int width = 0;
    if (!readKeyRequest(longForm, request, width))
        return false;
    const int length = qMin(static_cast<int>(static_cast<uint32_t>(request.length)), width);
    // The device's length is not relied on: 1000 in the long form is cut to 384, and 0xFFFFFFFF
    // turns into -1 and then 0, giving an empty array.
    bytes = QByteArray(request.data, qMax(0, length));
    return true;
}

bool QuarnPasswordReset::reset(ResetRequestBlock &block)
{
    char result[256] = {};
    const bool succeeded = m_handler.resetPasswdV40(m_serial, block.param(), result);
    m_lastError = succeeded ? 0 : m_handler.getLastError();
    // The reply is not passed on, so it is wiped once the error has been read.
    OPENSSL_cleanse(result, sizeof(result));
    return succeeded;
}

} // namespace CorvexPlugin
