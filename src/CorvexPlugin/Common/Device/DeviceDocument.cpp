#include "Common/Device/DeviceDocument.h"

#include "Common/Device/DeviceResult.h"
#include "Common/Device/DocumentRefusal.h"

#include "BoundedJson.h"
#include "BoundedXmlReader.h"

#include <QDebug>
#include <QTextCodec>

namespace CorvexPlugin {

namespace {

// Why a document is not sent: its sizes laid out and on one line against the request limit.
QString overLimit(qint64 laidOut, qint64 oneLine, qint64 limit)
{
    return QStringLiteral("%1 bytes laid out and %2 on one line, over the request limit of %3 bytes")
        .arg(laidOut)
        .arg(oneLine)
        .arg(limit);
}

// Whether comment text (one or more comments as the reader kept them) holds a line comment; a "//" inside a block
// comment is not one.
bool isLineComment(const std::string &comments)
{
    for (size_t at = comments.find('/'); at != std::string::npos && at + 1 < comments.size();
         at = comments.find('/', at + 1)) {
        if (comments[at + 1] == '/')
            return true;
        if (comments[at + 1] == '*') {
            at = comments.find("*/", at + 2);
            if (at == std::string::npos)
                return false;
            ++at;
        }
    }
    return false;
}

// Whether a comment the document keeps is a line comment: written on one line, it would take in what follows it.
bool holdsLineComment(const Json::Value &value)
{
    for (const Json::CommentPlacement placement :
         {Json::commentBefore, Json::commentAfterOnSameLine, Json::commentAfter}) {
        if (value.hasComment(placement) && isLineComment(value.getComment(placement)))
            return true;
    }
    if (value.isArray() || value.isObject()) {
        for (const Json::Value &member : value) {
            if (holdsLineComment(member))
                return true;
        }
    }
    return false;
}

// For a tree toBytes did not write within a request's limit but writes within a reply's: its sizes laid out and on
// one line against the limit; empty otherwise.
QString sizesOverLimit(const kalui::GenericDS &tree, qint64 limit)
{
    QByteArray laidOut;
    if (limit >= BoundedXmlReader::DefaultMaxBytes || !tree.toBytes(laidOut, BoundedXmlReader::DefaultMaxBytes))
        return QString();
    QByteArray oneLine;
    if (!tree.toBytes(oneLine, laidOut.size() - 1))
        oneLine = laidOut;
    return overLimit(laidOut.size(), oneLine.size(), limit);
}

// For bytes the lenient reader took: a character XML does not allow that they hold raw (a reference to one is
// refused by the reader), which no write gives back, as a reason; empty for none.
QString forbiddenCharacter(const QByteArray &reply)
{
    return BoundedXmlReader::forbiddenReason(BoundedXmlReader::codecOf(reply)->toUnicode(reply));
}

} // namespace

int DeviceDocument::readXml(const QByteArray &reply, kalui::GenericDS &tree, bool writtenBack, QString *refusal)
{
    tree = kalui::GenericDS();
    if (reply.isEmpty())
        return CodeSuccess;
    // In the encoding its byte order mark or declaration names, as writeXml writes it back. A tree handed back
    // always has its root.
    kalui::GenericDS read;
    QString reason;
    int code = CodeBadReply;
    if (!read.loadXmlBytes(reply, BoundedXmlReader::DefaultMaxBytes, &reason) || read.isEmpty()) {
        reason = reason.isEmpty() ? QStringLiteral("no root") : reason;
    } else if (writtenBack) {
        // It reads, so it is not unreadable: it only cannot go back as the device wrote it.
        reason = read.bytesNotWrittenBack(reply);
        if (reason.isEmpty())
            reason = forbiddenCharacter(reply);
        code = CodeDocumentNotKept;
    }
    if (!reason.isEmpty()) {
        if (refusal)
            *refusal = reason;
        else
            qDebug().noquote() << "device document refused:" << DocumentRefusal::shown(reason);
        return code;
    }
    tree = read;
    return CodeSuccess;
}

int DeviceDocument::writeXml(const kalui::GenericDS &tree, QByteArray &body, qint64 maxBytes, QString *refusal)
{
    if (maxBytes < 0 || maxBytes > BoundedXmlReader::DefaultMaxBytes)
        maxBytes = BoundedXmlReader::DefaultMaxBytes;
    QString reason;
    if (tree.toBytes(body, maxBytes, &reason))
        return CodeSuccess;
    const QString over = sizesOverLimit(tree, maxBytes);
    if (!over.isEmpty())
        reason = over;
    if (refusal)
        *refusal = reason;
    else
        qDebug().noquote() << "device document not written:" << reason;
    return over.isEmpty() ? CodeBodyNotMade : CodeRequestTooLarge;
}

int DeviceDocument::readJson(const QByteArray &reply, Json::Value &document, bool writtenBack, QString *refusal)
{
    document = Json::Value();
    if (reply.isEmpty())
        return CodeSuccess;
    BoundedJson::Limits limits;
    limits.collectComments = writtenBack;
    limits.exact = writtenBack;
    Json::Value read;
    std::string reason;
    bool notWrittenBack = false;
    if (!BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), read, &reason, limits,
                            &notWrittenBack))
        reason = reason.empty() ? "not JSON" : reason;
    else if (!(read.isObject() || read.isArray()))
        reason = "neither an object nor a list";
    if (!reason.empty()) {
        // A plain read may try another format next; a refused write-back is the task's bad reply. The parser's
        // reason may quote a whole token of the reply: cut. What the device wrote in it is escaped where it is shown,
        // as in an XML reader's reason.
        const QString cut = QString::fromStdString(reason.substr(0, 200));
        if (refusal)
            *refusal = cut;
        else if (writtenBack)
            qDebug().noquote() << "device document refused:" << DocumentRefusal::shown(cut);
        // As for XML: a document that reads but would not go back as the device wrote it is not unreadable.
        return notWrittenBack ? CodeDocumentNotKept : CodeBadReply;
    }
    document.swap(read);
    return CodeSuccess;
}

QByteArray DeviceDocument::writeJson(const Json::Value &document, const QByteArray &reply)
{
    return QByteArray::fromStdString(
        BoundedJson::write(document, "   ", reply.constData(), reply.constData() + reply.size()));
}

int DeviceDocument::writeJson(const Json::Value &document, const QByteArray &reply, qint64 maxBytes, QByteArray &body,
                              QString *refusal)
{
    body = writeJson(document, reply);
    if (body.size() <= maxBytes)
        return CodeSuccess;
    QString reason;
    if (holdsLineComment(document)) {
        reason = QStringLiteral("%1 bytes laid out, over the request limit of %2 bytes; on one line, a // comment it "
                                "holds would take in what follows it")
                     .arg(body.size())
                     .arg(maxBytes);
    } else {
        const QByteArray oneLine = QByteArray::fromStdString(
            BoundedJson::write(document, "", reply.constData(), reply.constData() + reply.size()));
        if (oneLine.size() <= maxBytes) {
            body = oneLine;
            return CodeSuccess;
        }
        reason = overLimit(body.size(), oneLine.size(), maxBytes);
    }
    body.clear();
    if (refusal)
        *refusal = reason;
    else
        qDebug().noquote() << "device document not written:" << reason;
    return CodeRequestTooLarge;
}

bool DeviceDocument::isRoot(const kalui::GenericDS &tree, const QString &root)
{
    return !tree.isEmpty() && tree.GetName().section(QLatin1Char(':'), -1) == root;
}

} // namespace CorvexPlugin
