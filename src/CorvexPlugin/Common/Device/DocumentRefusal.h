#pragma once

#include <QString>

namespace CorvexPlugin {

// Why a device document was not written back: the request it concerns ("GET /ORDAL/..." for one refused as it was
// read, "PUT /ORDAL/..." for one refused as it was to be written) and the reason. Empty when nothing was refused
// (the request failed, or the device said no).
class DocumentRefusal
{
public:
    bool isEmpty() const { return m_reason.isEmpty(); }
    QString request() const { return m_request; }
    QString reason() const { return m_reason; }

    // Sets the refusal of "GET <resource>" or "PUT <resource>" and gives back `code`.
    int refuseRead(const QString &resource, const QString &reason, int code);
    int refuseWrite(const QString &resource, const QString &reason, int code);
    // Sets the refusal of a whole request line ("POST /ORDAL/...") and gives back `code`.
    int refuse(const QString &request, const QString &reason, int code, bool asRead);

    // The log line of a refusal with code `code`: "<device> <request> refused[ as read], not <written|sent> (code):
    // reason".
    QString logLine(const QString &device, int code) const;

private:
    QString m_request;
    QString m_reason;
    bool m_asRead = false;
};

} // namespace CorvexPlugin
