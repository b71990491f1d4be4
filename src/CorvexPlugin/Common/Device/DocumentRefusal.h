#pragma once

#include <QString>

namespace CorvexPlugin {

// Why a device document was not written back: the request it concerns ("GET /ORDAL/..." for one refused as it was
// read, "PUT /ORDAL/..." for one refused as it was to be written or whose reply could not be read) and the reason.
// Empty when nothing was refused (the request failed, or the device said no).
class DocumentRefusal
{
public:
    bool isEmpty() const { return m_reason.isEmpty(); }
    QString request() const { return m_request; }
    // Printable ASCII that reads apart from any other reason: what the device wrote is quoted escaped (a line break
    // as \x0A, U+202E as \u202E), so it can start no log line and turn no text around in the window.
    QString reason() const { return m_reason; }

    // Sets the refusal of "GET <resource>" or "PUT <resource>" and gives back `code`.
    int refuseRead(const QString &resource, const QString &reason, int code);
    int refuseWrite(const QString &resource, const QString &reason, int code);
    // Sets the refusal of a whole request line ("POST /ORDAL/...") and gives back `code`.
    int refuse(const QString &request, const QString &reason, int code, bool asRead);
    // Sets the refusal of a request whose reply the bounded reader turned away, for `reason`, and gives back its code:
    // CodeBadReply for a read, which changed nothing ("GET ..." refused as read), CodeSentReplyUnread for a write
    // that went out, which may have been carried out.
    int refuseUnreadReply(const QString &request, const QString &reason, bool sentWrite);

    // A reason as refusals keep it: printable ASCII, what the device wrote in it escaped as shownText shows serials.
    static QString shown(const QString &reason);

    // The log line of a refusal with code `code`: "<device> <request> refused[ as read], not <written|sent> (code):
    // reason", or "<device> <request> sent, its reply refused (code): reason".
    QString logLine(const QString &device, int code) const;

private:
    enum class Stage { Read, Write, Reply };

    int set(const QString &request, const QString &reason, int code, Stage stage);

    QString m_request;
    QString m_reason;
    Stage m_stage = Stage::Read;
};

} // namespace CorvexPlugin
