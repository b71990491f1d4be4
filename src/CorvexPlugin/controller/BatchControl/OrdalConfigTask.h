#pragma once

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceTask.h"

#include <kalui/GenericDS.h>

#include <json/value.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace CorvexPlugin {

// Base of the access-control and intercom tasks: each device document is read, patched through the XML tree or
// jsoncpp and written back whole, with one result row per document. A read that fails, comes back empty or does
// not parse is not followed by a write: the row then carries the read's error (or CodeBadReply), so a device
// never receives an empty document in place of its configuration. A read or write the device answers with a
// ResponseStatus other than OK has failed (30000 + the status): nothing is written after such a read.
class OrdalConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    // `limit` bounds the request body and the reply and status buffers; `receiveTimeoutMs` 0 leaves the SDK's own.
    explicit OrdalConfigTask(int limit = DeviceApiOptions::DefaultBufferSize, int receiveTimeoutMs = 0);
    ~OrdalConfigTask() override;

    int requestLimit() const { return m_options.replyBufferSize; }

protected:
    using XmlPatch = std::function<void(kalui::GenericDS &root)>;
    // Returns false when the document cannot be patched (not the expected shape).
    using JsonPatch = std::function<bool(Json::Value &root)>;

    // One device-API request; a body over the limit is refused with CodeRequestTooLarge and not sent.
    DeviceApiReply request(int userId, const QByteArray &requestLine, const QByteArray &body = QByteArray()) const;

    // Reads "GET /ORDAL/<path>", patches and writes "PUT /ORDAL/<path>"; reports `item` once. Returns the code.
    // Any XML root is patched and written back in the encoding it was read in, laid out where that fits in the
    // request limit, else on one line; one that holds bytes that would not go back as read (bytes its encoding does
    // not decode, or decodes but writes as others) is CodeDocumentNotKept, one that does not read or cannot be
    // written CodeBadReply (a reply the bounded reader turns away among them), one the task's values cannot be
    // written into CodeBodyNotMade, one that even on one line is over the limit CodeRequestTooLarge, and nothing is
    // sent; a write whose reply the bounded reader turns away is CodeSentReplyUnread. The log (naming the device)
    // and the row's request and reason say why, and whether the document was refused as it was read, as it
    // was to be written, or by its write's reply. A JSON document is patched when it is an object and goes within
    // the limit the same way.
    int rewriteXml(int userId, const QString &path, int item, const XmlPatch &patch);
    int rewriteJson(int userId, const QString &path, int item, const JsonPatch &patch);

    // Patch helpers: each changes only what the document already holds and only when its flag is set.
    static void setChildText(kalui::GenericDS &parent, const QString &name, bool flag, const QString &value);
    static void setLeafText(kalui::GenericDS &root, const QString &parent, const QString &leaf, bool flag,
                            const QString &value);
    static QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static void setMember(Json::Value &object, const char *name, bool flag, const Json::Value &value);
    // Gives `slot` the value in place: the comments the device wrote beside it stay. The writer spells a number as
    // the device did only where the device's text at its place reads as the new value.
    static void setValue(Json::Value &slot, const Json::Value &value);
    // The object member `name` of `root`, or null when either is not an object.
    static Json::Value *objectMember(Json::Value &root, const char *name);
    static Json::Value utf8(const QString &text);

private:
    // The body that writes back the document read from `resource`, or the error; `refused` says why a document that
    // was read is not written.
    using Patch = std::function<int(const QByteArray &read, const QString &resource, QByteArray &write,
                                    DocumentRefusal &refused)>;
    int rewrite(int userId, const QString &path, int item, const Patch &patch);

    DeviceApiOptions m_options;
};

} // namespace CorvexPlugin
