#pragma once

#include "QuarnRecords.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

namespace CorvexPlugin {

// The block a password reset hands to the discovery library, zero-filled at first and wiped when it goes. Every
// setter refuses (false) a text too long for its field or one the local code page cannot carry, instead of cutting
// or replacing it, so the device receives exactly what the user typed.
class ResetRequestBlock
{
public:
    explicit ResetRequestBlock(uint8_t mode);
    ~ResetRequestBlock();
    ResetRequestBlock(const ResetRequestBlock &) = delete;
    ResetRequestBlock &operator=(const ResetRequestBlock &) = delete;

    QuarnResetParam *param() { return m_param.get(); }
    const QuarnResetParam *param() const { return m_param.get(); }
    QByteArray bytes() const;

    void setSyncCameras(bool sync);
    bool setNewPassword(const QString &password);
    bool setTypedKey(const QString &key);
    bool setKeyFilePath(const QString &path);
    // The GUID file's content up to its first zero byte, at most the GUID field's width.
    void setGuidData(const QByteArray &content);
    // Question number and answer for each set question.
    bool setAnswers(const QList<QPair<int, QString>> &answers);

    // The local 8-bit form of text when it fits width bytes and converts back unchanged.
    static bool encodeExactly(const QString &text, int width, QByteArray &bytes);
    // The Latin-1 form of text when every character has one (else it would reach the device as '?').
    static bool latin1Exactly(const QString &text, QByteArray &bytes);

private:
    std::unique_ptr<QuarnResetParam> m_param;
};

} // namespace CorvexPlugin
