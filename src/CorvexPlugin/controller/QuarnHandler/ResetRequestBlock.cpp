/*
 * Fills the parameter block of a password reset field by field. Texts are converted to the local
 * 8-bit encoding and checked before anything is written, so a refused text leaves the field as it
 * was. The question entries are placed by question number, and buffers that held passwords or
 * answers are overwritten after use.
 */
#include "controller/QuarnHandler/ResetRequestBlock.h"

#include "kalui/TextConvert.h"

#include <openssl/crypto.h>

#include <cstring>

namespace CorvexPlugin {

ResetRequestBlock::ResetRequestBlock(uint8_t mode)
    : m_param(new QuarnResetParam)
{
    // Fields that no setter touches reach the library as zeros.
    std::memset(m_param.get(), 0, sizeof(QuarnResetParam));
    m_param->size = sizeof(QuarnResetParam);
    m_param->resetMode = mode;
}

ResetRequestBlock::~ResetRequestBlock()
{
    OPENSSL_cleanse(m_param.get(), sizeof(QuarnResetParam));
}

QByteArray ResetRequestBlock::bytes() const
{
    return QByteArray(reinterpret_cast<const char *>(m_param.get()), sizeof(QuarnResetParam));
}

bool ResetRequestBlock::encodeExactly(const QString &text, int width, QByteArray &bytes)
{
    bytes = kalui::ConvertFromUnicode(text);
    // A text as long as the field is allowed, without a terminator. The conversion back finds
    // characters the code page replaced, and a zero byte is refused because it would end the text
    // early.
    return bytes.size() <= width && kalui::ConvertToUnicode(bytes) == text && !bytes.contains('\0');
}

bool ResetRequestBlock::latin1Exactly(const QString &text, QByteArray &bytes)
{
    for (const QChar c : text) {
        // This is checked before converting because toLatin1() replaces such characters without
        // reporting it.
        if (c.unicode() > 0xff)
            return false;
    }
    bytes = text.toLatin1();
    return !bytes.contains('\0');
}

void ResetRequestBlock::setSyncCameras(bool sync)
{
    m_param->byEnableSyncIPCPW = sync ? 1 : 0;
}

namespace {

template <size_t N>
bool putExactly(char (&field)[N], const QString &text)
{
    QByteArray bytes;
    if (!ResetRequestBlock::encodeExactly(text, static_cast<int>(N), bytes))
        return false;
    // Clearing the whole field first keeps the end of a longer earlier value from following a
    // shorter new one.
    std::memset(field, 0, N);
    std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
    bytes.fill('\0');
    return true;
}

} // namespace

bool ResetRequestBlock::setNewPassword(const QString &password)
{
    return putExactly(m_param->newPassword, password);
}

bool ResetRequestBlock::setTypedKey(const QString &key)
{
    return putExactly(m_param->key, key);
}

bool ResetRequestBlock::setKeyFilePath(const QString &path)
{
    return putExactly(m_param->keyFilePath, path);
}

void ResetRequestBlock::setGuidData(const QByteArray &content)
{
    const int zero = content.indexOf('\0');
    // Content of "abc\0def" gives 3 bytes; without a zero byte the whole content counts, up to the
    // field's width.
    const int length = qMin(zero < 0 ? content.size() : zero, static_cast<int>(sizeof(m_param->guidData)));
    std::memset(m_param->guidData, 0, sizeof(m_param->guidData));
    std::memcpy(m_param->guidData, content.constData(), static_cast<size_t>(length));
}

bool ResetRequestBlock::setAnswers(const QList<QPair<int, QString>> &answers)
{
    for (const auto &answer : answers) {
        // The number selects the entry's place in the block, so one outside 1 to 15 must not reach
        // the offset calculation.
        if (answer.first < 1 || answer.first > 15)
            return false;
        QuarnSecurityQuestionEntry entry{};
        entry.questionId = answer.first;
        entry.isSet = 1;
        const bool fits = putExactly(entry.answer, answer.second);
        // The entry is built aside and copied only when its answer fits. Answers handled before a
        // failing one stay in the block, so after false the block must not be sent.
        if (fits)
            std::memcpy(reinterpret_cast<char *>(m_param.get()) + quarnResetQuestionOffset(answer.first), &entry,
                        sizeof(entry));
        OPENSSL_cleanse(&entry, sizeof(entry));
        if (!fits)
            return false;
    }
    return true;
}

} // namespace CorvexPlugin
