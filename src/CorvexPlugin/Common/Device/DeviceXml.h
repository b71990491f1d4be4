#pragma once

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DocumentRefusal.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace CorvexPlugin {

// Device-API XML documents: built as a DOM and written one element per line, so every inserted text is escaped.
class DeviceXml
{
public:
    // The namespace of device-API documents.
    static const char *const Namespace;

    // Makes the root element of an empty document, with the attributes version "2.0" and xmlns.
    static QDomElement createApiRoot(QDomDocument &document, const QString &name);
    // Appends <name>text</name> to parent.
    static QDomElement appendText(QDomElement parent, const QString &name, const QString &text);

    // The document as UTF-8 text without declaration or indentation: the root's start and end tags and those of
    // every element with child elements on lines of their own, any other element on one line, attributes in name order,
    // lines separated by lineEnd and none after the last. Empty for a document that holds a character XML does not
    // allow (a C0 control other than tab, line feed and carriage return, U+FFFE, U+FFFF, half of a surrogate pair):
    // nothing is to be sent then; the reason, naming the character, goes to `reason` (logged when none is given).
    static QByteArray toLines(const QDomDocument &document, const QByteArray &lineEnd, QString *reason = nullptr);
    static QString escape(const QString &text);

    // The error a request's reply gives: 0 unless it is a ResponseStatus document whose status is not 1, then
    // 30000 + the status (30000 when the status cannot be read); CodeBadReply for a reply the bounded reader
    // refuses, the reader's reason to `reason` when given.
    static int responseStatusError(const QByteArray &reply, QString *reason = nullptr);
    // The outcome of a request (`request`, "PUT /ORDAL/..."): its error, else responseStatusError of its reply; a reply
    // the bounded reader refuses sets `refusal` and is CodeBadReply for a read, CodeSentReplyUnread for a write that
    // went out (`sentWrite`).
    static int replyOutcome(const DeviceApiReply &reply, const QString &request, bool sentWrite,
                            DocumentRefusal &refusal);
};

} // namespace CorvexPlugin
