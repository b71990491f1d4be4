#pragma once

#include "controller/QuarnHandler/QuarnHandler.h"

#include "QuarnRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace CorvexPlugin {

class ResetRequestBlock;

// The discovery-library requests of one device's password reset: its security questions, its key request and
// the reset itself. Owns the handler and the device's serial number, the bytes of its discovery record
// (quarnSerial), which every request names exactly; a serial that cannot go out so (empty) sends nothing.
class QuarnPasswordReset
{
public:
    // What the device says about its security questions.
    enum QuestionState { QuestionsUnread = 0, QuestionsMissing = 1, QuestionsSet = 2 };

    explicit QuarnPasswordReset(const QByteArray &serial = QByteArray());

    void setSerial(const QByteArray &serial) { m_serial = serial; }
    QByteArray serial() const { return m_serial; }

    // Reads the questions; when all three are set, their numbers in the device's order.
    QuestionState readQuestions(QList<int> &setNumbers);
    // The long key request as text (up to its first zero byte), as the QR code shows it.
    bool keyRequestText(QString &text);
    // The key request as a key file holds it: the long or the short form, as many bytes as the device gave. Both
    // leave lastError() as reset() does.
    bool keyRequestBytes(bool longForm, QByteArray &bytes);
    // Sends the block; lastError() is then 0, the library's error or QUARN_ERROR_NO_DEVICE (serial not sendable).
    bool reset(ResetRequestBlock &block);
    int lastError() const { return m_lastError; }

private:
    bool readKeyRequest(bool longForm, QuarnKeyRequest &request, int &width);

    QuarnHandler m_handler;
    QByteArray m_serial;
    int m_lastError = 0;
};

} // namespace CorvexPlugin
