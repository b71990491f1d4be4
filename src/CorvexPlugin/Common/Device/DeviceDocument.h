#pragma once

#include "kalui/GenericDS.h"

#include <json/value.h>

#include <QByteArray>
#include <QString>

namespace CorvexPlugin {

// The reply to a read of a device document that is to be patched and written back. A reply that holds something
// but is not a whole document (plain text, the other format, a document cut short) says nothing of what the device
// holds: anything written after it would replace the device's settings with a made-up document. Every task that
// rewrites a device document reads the reply here, once.
class DeviceDocument
{
public:
    // The reply read into `tree`: 0 for an XML document, whatever its root, and for an empty reply, which leaves
    // the tree empty for the task's own path; CodeBadReply otherwise, the reason logged (a reference to a character
    // XML does not allow among them).
    // The reply is read in the encoding its declaration names, however long the declaration, else the one its byte
    // order mark or first "<" gives (UTF-16 or UTF-32), else UTF-8.
    // `writtenBack` for a document that is patched and written back: one holding bytes that would not go back as
    // read (a byte of another encoding in a UTF-8 document, which would go back as U+FFFD), the reason naming the
    // bytes and their offset, or a raw character XML does not allow (U+0001), which no write gives back, the reason
    // naming it, is CodeDocumentNotKept. The reason goes to `refusal` (logged when none is given).
    static int readXml(const QByteArray &reply, kalui::GenericDS &tree, bool writtenBack = false,
                       QString *refusal = nullptr);
    // The tree as the body that writes it back: in the encoding it was read in, laid out where that fits in
    // `maxBytes` (-1: what readXml takes), else on one line. 0; else `body` is empty, nothing is to be sent, and the
    // reason goes to `refusal` (logged when none is given): CodeRequestTooLarge for a document that even on one line is
    // larger than a `maxBytes` below what readXml takes, the reason giving both sizes; CodeBodyNotMade for a tree that
    // cannot be written (a character XML does not allow, a document larger than a reply may be).
    static int writeXml(const kalui::GenericDS &tree, QByteArray &body, qint64 maxBytes = -1,
                        QString *refusal = nullptr);
    // Likewise for JSON: an object or a list (the parser alone would take the number that starts a plain text
    // such as "404 Not Found"). `writtenBack` for a document that is patched and written back: its comments are
    // kept, and a reply the writer would not give back as read (a key twice, a text that is not UTF-8, half a
    // surrogate pair) is CodeDocumentNotKept, since fields the task never edits would change on the device; the reason
    // goes to `refusal` (logged when none is given).
    static int readJson(const QByteArray &reply, Json::Value &document, bool writtenBack = false,
                        QString *refusal = nullptr);
    // The body that writes a document read from `reply` with `writtenBack` back: every number the task did not
    // set goes back as the reply spelled it, byte for byte; a value the task set is written in our own form.
    static QByteArray writeJson(const Json::Value &document, const QByteArray &reply);
    // The same, laid out where that fits in maxBytes, else on one line unless it keeps a // comment (which would take
    // in the rest of the line); one over it even so is CodeRequestTooLarge, why in `refusal`, and `body` is left
    // empty.
    static int writeJson(const Json::Value &document, const QByteArray &reply, qint64 maxBytes, QByteArray &body,
                         QString *refusal);

    // Whether the tree's root element is `root`, compared by local name (the part after any prefix).
    static bool isRoot(const kalui::GenericDS &tree, const QString &root);
};

} // namespace CorvexPlugin
