// The bounded XML reader and what reads through it: any bytes, as received and as decoded text, with small depth,
// size and attribute limits and with the defaults; the settings tree (load, walk, edit, write back), the write-reply
// status check and the network-integration parse. A text the reader takes stays within its limits, a refused one
// leaves the document untouched, and a tree written back is read again the same: the same tree gives the same bytes
// at every write, its attributes in name order, a write stays within the bound it is given and is refused only when
// not even the text on one line fits, and what is written reads back to a tree that writes the same bytes again;
// a document type's notations are written in name order. No character XML does not allow is ever written, as it is or
// as a reference: a tree that holds one is not written at all. A child looked up by name is the root's own, of that
// local name in the root's namespace, wherever it stands, else the first so named as written: the same with the
// root's children in reverse order. The Integrate document read from any text is written again without such a
// character. A device document is written back only where its bytes, in the encoding the reader reads them in, read
// and write again as they came. White space the reader keeps (mixed content, xml:space="preserve") is a conforming
// parser's, and no layout is written there.
#include "FuzzCheck.h"
#include "QuietLog.h"

#include "BoundedXmlReader.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceXml.h"
#include "Common/Device/HttpReplyStatus.h"
#include "Common/Device/NetworkIntegrate.h"
#include "kalui/GenericDS.h"

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QPair>
#include <QRegularExpression>
#include <QTextCodec>
#include <QVector>
#include <QXmlInputSource>
#include <QXmlStreamReader>

#include <algorithm>

using namespace CorvexPlugin;

namespace {

// How deep elements nest in document, and the most attributes one of them holds, counted with a stack of its own.
QPair<int, int> shapeOf(const QDomDocument &document)
{
    int deepest = 0;
    int attributes = 0;
    QVector<QPair<QDomElement, int>> pending{{document.documentElement(), 1}};
    while (!pending.isEmpty()) {
        const QPair<QDomElement, int> next = pending.takeLast();
        if (next.first.isNull())
            continue;
        deepest = std::max(deepest, next.second);
        attributes = std::max(attributes, next.first.attributes().count());
        for (QDomElement child = next.first.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append({child, next.second + 1});
    }
    return {deepest, attributes};
}

void readWithLimits(const QByteArray &bytes, const BoundedXmlReader::Limits &limits)
{
    for (const bool decoded : {false, true}) {
        QDomDocument document;
        document.setContent(QStringLiteral("<before/>"));
        const BoundedXmlReader::Result result = decoded
            ? BoundedXmlReader::read(QString::fromUtf8(bytes), document, nullptr, limits)
            : BoundedXmlReader::read(bytes, document, nullptr, limits);
        if (result == BoundedXmlReader::Result::Ok) {
            const QPair<int, int> shape = shapeOf(document);
            FUZZ_CHECK(shape.first <= limits.maxDepth);
            FUZZ_CHECK(shape.second <= limits.maxAttributes);
        } else
            FUZZ_CHECK(document.documentElement().tagName() == QLatin1String("before"));
        if (result == BoundedXmlReader::Result::TooLarge)
            FUZZ_CHECK(bytes.size() > limits.maxBytes || QString::fromUtf8(bytes).size() > limits.maxBytes);
    }
}

kalui::GenericDS deepestLast(const kalui::GenericDS &tree)
{
    kalui::GenericDS node = tree;
    for (int level = 0; level < 1000 && node.GetChildrenCount() > 0; ++level)
        node = node.GetChild(node.GetChildrenCount() - 1);
    return node;
}

// Whether every element of a written text lists its attributes in name order (texts only the program's lenient
// reader takes are passed over).
bool attributesInNameOrder(const QString &written)
{
    QXmlStreamReader reader(written);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Those the document type declares defaults for come after the written ones.
        QXmlStreamAttributes attributes = reader.attributes();
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [](const QXmlStreamAttribute &attribute) { return attribute.isDefault(); }),
                         attributes.end());
        for (int i = 1; i < attributes.size(); ++i) {
            if (attributes.at(i).qualifiedName() < attributes.at(i - 1).qualifiedName())
                return false;
        }
    }
    return true;
}

// Whether the document type of a written text lists its notations in name order (the DOM keeps them in a hash);
// texts only the program's lenient reader takes are passed over.
bool notationsInNameOrder(const QString &written)
{
    QXmlStreamReader reader(written);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::DTD)
            continue;
        QStringList names;
        for (const QXmlStreamNotationDeclaration &notation : reader.notationDeclarations())
            names << notation.name().toString();
        return std::is_sorted(names.cbegin(), names.cend());
    }
    return true;
}

// Whether XML's Char production takes the code point.
bool isXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Whether the text holds half of a surrogate pair (an instruction or comment may, read from UTF-32 that names no
// character): no encoding writes one, and no reference to one reads back.
bool holdsHalfPair(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return true;
    }
    return false;
}

// Whether the text holds a character XML does not allow other than half of a surrogate pair: a C0 control but tab,
// line feed and carriage return, U+FFFE, U+FFFF.
bool holdsForbidden(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return !c.isSurrogate() && !isXmlCharacter(c.unicode()); });
}

// Whether every character reference of a written text names a character XML allows. Comments, instructions and text
// sections are literal text and passed over; so is a text with a document type, whose identifiers are literal too.
bool referencesNameCharacters(const QString &written)
{
    if (written.contains(QLatin1String("<!DOCTYPE")))
        return true;
    static const QRegularExpression literal(QStringLiteral("<!--.*?-->|<!\\[CDATA\\[.*?\\]\\]>|<\\?.*?\\?>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression reference(QStringLiteral("&#(x[0-9a-fA-F]+|[0-9]+);"));
    const QString markup = QString(written).remove(literal);
    for (QRegularExpressionMatchIterator it = reference.globalMatch(markup); it.hasNext();) {
        const QString digits = it.next().captured(1);
        bool ok = false;
        const uint code = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toUInt(&ok, 16) : digits.toUInt(&ok);
        if (!ok || !isXmlCharacter(code))
            return false;
    }
    return true;
}

// Of a document as read, the characters XML does not allow that reach a write.
struct Forbidden
{
    bool written = false;  // one other than half of a surrogate pair in what the writer writes as it stands
    bool possible = false; // any, half of a pair among them, anywhere the writer may write it
};

// Walks every node: names, values and attributes go as they stand, and so do the document type's name, identifiers
// and notations (the reader refuses a document type that holds such a character); the declaration (which the writer
// may rebuild) only may.
Forbidden forbiddenIn(const QDomDocument &document)
{
    QString asTheyStand;
    QString mayStand;
    const QDomDocumentType type = document.doctype();
    asTheyStand += type.name() + type.publicId() + type.systemId();
    for (QDomNode node = type.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isNotation())
            asTheyStand += node.nodeName() + node.toNotation().publicId() + node.toNotation().systemId();
    }
    QVector<QDomNode> pending;
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling())
        pending.append(node);
    while (!pending.isEmpty()) {
        const QDomNode node = pending.takeLast();
        if (node.isDocumentType())
            continue;
        QString &into = node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml") ? mayStand
                                                                                                  : asTheyStand;
        into += node.nodeName() + node.nodeValue();
        const QDomNamedNodeMap attributes = node.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            asTheyStand += attributes.item(i).nodeName() + attributes.item(i).nodeValue();
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            pending.append(child);
    }
    Forbidden forbidden;
    forbidden.written = holdsForbidden(asTheyStand);
    forbidden.possible = forbidden.written || holdsForbidden(mayStand) || holdsHalfPair(asTheyStand + mayStand);
    return forbidden;
}

// Whether a write the tree refuses, however large it may be, is one it is meant to refuse: where the document holds a
// character XML does not allow, half of a surrogate pair outside a value among them (the text is then empty); else
// never in UTF-8, UTF-16 or UTF-32, which hold every character; in another encoding, where that encoding cannot hold
// the text, or where the text in it does not read back as the same tree (its markup in bytes the reader does not find
// it in).
bool refusedRightly(const kalui::GenericDS &tree, const Forbidden &forbidden)
{
    const QString text = tree.toString(1);
    if (text.isEmpty())
        return forbidden.possible;
    const QTextCodec *codec = QTextCodec::codecForName(tree.encodingName().toLatin1());
    const int mib = codec ? codec->mibEnum() : 106;
    if (mib == 106 || (mib >= 1013 && mib <= 1019))
        return false;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader | QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (state.invalidChars > 0)
        return true;
    // A codec that shifts state may write a shift ahead of the first '<'.
    kalui::GenericDS again;
    return !again.loadXmlBytes(bytes.mid(qMax(0, bytes.indexOf('<'))), 1 << 30) || again.toString(1) != text;
}

// The tree written as bytes in its own encoding: the same bytes at a second write, read again to the same tree, which
// writes them again; on one line within a bound of its size on one line and not a byte less. No character XML does
// not allow is written, as it stands or by reference: a tree that holds one is not written at all.
void writeBackBytes(const kalui::GenericDS &tree, const Forbidden &forbidden)
{
    const qint64 unbounded = 1 << 30;
    for (const int indent : {1, -1}) {
        const QString text = tree.toString(indent);
        FUZZ_CHECK(!holdsForbidden(text) && !holdsHalfPair(text));
        FUZZ_CHECK(referencesNameCharacters(text));
    }
    QByteArray first;
    if (forbidden.written) {
        FUZZ_CHECK(tree.toString(1).isEmpty() && tree.toString(-1).isEmpty());
        FUZZ_CHECK(!tree.toBytes(first, unbounded) && first.isEmpty());
        return;
    }
    if (!tree.toBytes(first, unbounded)) {
        FUZZ_CHECK(refusedRightly(tree, forbidden));
        return;
    }
    QByteArray second;
    FUZZ_CHECK(tree.toBytes(second, unbounded) && second == first);
    kalui::GenericDS again;
    FUZZ_CHECK(again.loadXmlBytes(first, unbounded));
    FUZZ_CHECK(again.toBytes(second, unbounded) && second == first);
    // What the layout adds the reader drops: the tree read again is the same tree, its one-line text the same text.
    FUZZ_CHECK(again.toString(-1) == tree.toString(-1));

    // Each character of the indentation takes at least a byte: where there is any, the text fits a byte less on
    // one line.
    const bool indented = tree.toString(-1).size() < tree.toString(1).size();
    QByteArray oneLine;
    FUZZ_CHECK(tree.toBytes(oneLine, first.size() - 1) == indented);
    if (!indented)
        oneLine = first;
    FUZZ_CHECK(oneLine.size() <= first.size());
    QByteArray bounded;
    FUZZ_CHECK(tree.toBytes(bounded, oneLine.size()) && bounded.size() <= oneLine.size());
    FUZZ_CHECK(!tree.toBytes(bounded, oneLine.size() - 1) && bounded.isEmpty());
    kalui::GenericDS fromOneLine;
    FUZZ_CHECK(fromOneLine.loadXmlBytes(oneLine, unbounded));
    FUZZ_CHECK(fromOneLine.toBytes(second, unbounded) && second == first);
}

// Edited values hold markup, white space the reader would normalise, characters a declared encoding may not hold
// (one outside the basic plane among them), the characters at the edges of what XML allows, and half of a surrogate
// pair; the deepest element gets more attributes than the DOM's hash keeps in order. Written back, they read the same
// (the half as U+FFFD), and the text written again is the same text. A value given a character XML does not allow
// then stops every write.
void editAndWriteBack(const QByteArray &bytes)
{
    kalui::GenericDS tree;
    bool refused = false;
    const QString text = QString::fromUtf8(bytes);
    if (!tree.loadXmlString(text, &refused))
        return;
    FUZZ_CHECK(!refused);
    QDomDocument read;
    FUZZ_CHECK(BoundedXmlReader::read(text, read) == BoundedXmlReader::Result::Ok);
    const Forbidden forbidden = forbiddenIn(read);
    if (!forbidden.written) {
        FUZZ_CHECK(attributesInNameOrder(tree.toString(1)));
        FUZZ_CHECK(notationsInNameOrder(tree.toString(1)));
    }
    kalui::GenericDS node = deepestLast(tree);
    // The edit replaces attributes the element may hold and removes an "x": what held a character XML does not allow
    // may go with them (no attribute the reader took holds U+FFFF).
    const QString none(QChar(0xffff));
    bool replaces = tree.hasChild(QStringLiteral("x")) || node.GetAttribute(QStringLiteral("note"), none) != none;
    for (int i = 1; i <= 40; ++i)
        replaces = replaces || node.GetAttribute(QStringLiteral("n%1").arg(i), none) != none;
    const QString value = QStringLiteral("a<b&c]]> \u00e9\u20ac\u4e2d\r\n\t\ud7ff\ue000\ufffd")
        + QString::fromUcs4(U"\U0001F600\U0010FFFF");
    const QString note = QStringLiteral("\"quoted\" \u00e9\u20ac\u4e2d\r\n\t\ufffd");
    node.AddChild(QStringLiteral("added"), value + QChar(0xd83d));
    node.SetAttribute(QStringLiteral("note"), note);
    for (int i = 40; i > 0; --i)
        node.SetAttribute(QStringLiteral("n%1").arg(i), QString::number(i));
    tree.RemoveChild(QStringLiteral("x"));
    // Written where the edit took what held one: the text is then checked to hold none.
    Forbidden edited = forbidden;
    if (forbidden.written && replaces && !tree.toString(1).isEmpty())
        edited.written = false;
    if (!edited.written) {
        const QString written = tree.toString(1);
        FUZZ_CHECK(tree.toString(1) == written);
        FUZZ_CHECK(attributesInNameOrder(written));
        kalui::GenericDS again;
        FUZZ_CHECK(again.loadXmlString(written));
        FUZZ_CHECK(again.toString(1) == written);
        const kalui::GenericDS added = deepestLast(again);
        if (added.GetName() == QLatin1String("added"))
            FUZZ_CHECK(added.GetValue() == value + QChar(QChar::ReplacementCharacter));
    }
    writeBackBytes(tree, edited);

    Forbidden given;
    given.written = given.possible = true;
    // The removal above may have taken the node itself (an "x" last in the root): the value goes where the tree
    // still holds it.
    kalui::GenericDS held = deepestLast(tree);
    for (const QChar character : {QChar(0), QChar(0x1f), QChar(0xfffe), QChar(0xffff)}) {
        held.SetValue(value + character);
        writeBackBytes(tree, given);
    }
}

// As a file or a device reply is read: its bytes in the encoding they name.
void writeBackAsRead(const QByteArray &bytes)
{
    kalui::GenericDS tree;
    QDomDocument read;
    if (tree.loadXmlBytes(bytes, BoundedXmlReader::DefaultMaxBytes)) {
        FUZZ_CHECK(BoundedXmlReader::read(bytes, read) == BoundedXmlReader::Result::Ok);
        writeBackBytes(tree, forbiddenIn(read));
    }
}

// A device document is taken to be written back exactly where Qt decodes its bytes, in the encoding the reader reads
// them in, to a text that holds no half of a surrogate pair (which is written as U+FFFD) and writes that text again,
// after the byte order mark the bytes begin with, as the same bytes, and holds no raw character XML does not allow
// (refused as read, not left to the write): one holding bytes its encoding does not decode
// would go back with U+FFFD in their place, and one of bytes it decodes but writes as others would go back so. Where
// the declaration names an encoding Qt does not know and the reader takes the bytes for UTF-8, a guess, each must be
// ASCII. Qt's UTF-32 writer leaves what a character outside the basic plane does not use of its room unset: such
// documents are passed over.
void writtenBackAsTheDeviceWroteIt(const QByteArray &bytes)
{
    kalui::GenericDS tree;
    if (DeviceDocument::readXml(bytes, tree) != CodeSuccess || tree.isEmpty())
        return;
    QString unknown;
    const QTextCodec *codec = BoundedXmlReader::codecOf(bytes, &unknown);
    const int mib = codec->mibEnum();
    if (mib >= 1017 && mib <= 1019)
        return;
    QTextCodec::ConverterState in;
    const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &in);
    // UTF-16 with a byte order mark goes back in the order the mark gives.
    const QTextCodec *marked = QTextCodec::codecForUtfText(bytes, nullptr);
    const int mark = !marked ? 0 : marked->mibEnum() == 106 ? 3 : marked->mibEnum() <= 1015 ? 2 : 4;
    const QTextCodec *out = marked ? marked : codec;
    QTextCodec::ConverterState outState(QTextCodec::IgnoreHeader | QTextCodec::ConvertInvalidToNull);
    const QByteArray again = out->fromUnicode(text.constData(), text.size(), &outState);
    const QByteArray content = bytes.mid(mark);
    const bool guessed = !unknown.isEmpty() && mib == 106;
    const bool asRead = in.invalidChars == 0 && in.remainingChars == 0 && outState.invalidChars == 0
        && !holdsHalfPair(text) && !holdsForbidden(text) && again == content
        && (!guessed || std::all_of(content.cbegin(), content.cend(), [](char c) { return uchar(c) < 0x80; }));
    FUZZ_CHECK((DeviceDocument::readXml(bytes, tree, true) == CodeSuccess) == asRead);
}

} // namespace

namespace {
void readsAsTheDomReaderAlone(const QByteArray &bytes);
bool childrenInRootNamespace(const QByteArray &bytes, QStringList &localNames);
void readsAsAConformingParser(const QByteArray &bytes);
void lookupIgnoresTheOrder(const QByteArray &bytes);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietDebugLog();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    BoundedXmlReader::Limits small;
    small.maxDepth = 8;
    small.maxBytes = 512;
    small.maxAttributes = 3;
    readWithLimits(bytes, small);
    readWithLimits(bytes, BoundedXmlReader::Limits());
    editAndWriteBack(bytes);
    writeBackAsRead(bytes);
    readsAsTheDomReaderAlone(bytes);
    readsAsAConformingParser(bytes);
    lookupIgnoresTheOrder(bytes);

    writtenBackAsTheDeviceWroteIt(bytes);

    QDomDocument document;
    const bool refused = BoundedXmlReader::refused(BoundedXmlReader::read(bytes, document));
    const int status = DeviceXml::responseStatusError(bytes);
    // A reply the reader turns away is unreadable, not a device error, as over HTTP.
    FUZZ_CHECK(refused == (status == CodeBadReply));
    if (refused) {
        FUZZ_CHECK(HttpReplyStatus::refusal(200, bytes, -1) == CodeBadReply);
        FUZZ_CHECK(!HttpReplyStatus::confirmsOk(bytes));
    }
    // Any text the reader takes is read as the Integrate document, its blocks the root's direct children whatever
    // the root's name: each found where its name as written is the block's, and where a conforming parser reads it
    // in the root's namespace by the block's local name; any other text but none is a bad reply with the empty
    // record.
    NetworkIntegrateInfo integrate;
    const int integrateCode = NetworkIntegrate::parse(bytes, integrate);
    if (bytes.isEmpty()) {
        FUZZ_CHECK(integrateCode == CodeSuccess);
    } else {
        const bool readable = BoundedXmlReader::read(bytes, document) == BoundedXmlReader::Result::Ok;
        FUZZ_CHECK(integrateCode == (readable ? int(CodeSuccess) : int(CodeBadReply)));
        if (readable) {
            const QDomElement root = document.documentElement();
            const bool cgi = !root.firstChildElement(QStringLiteral("CGI")).isNull();
            const bool onvif = !root.firstChildElement(QStringLiteral("ONVIF")).isNull();
            FUZZ_CHECK(!cgi || integrate.cgiPresent);
            FUZZ_CHECK(!onvif || integrate.onvifPresent);
            QStringList inRootNamespace;
            if (childrenInRootNamespace(bytes, inRootNamespace)) {
                FUZZ_CHECK(integrate.cgiPresent == (cgi || inRootNamespace.contains(QStringLiteral("CGI"))));
                FUZZ_CHECK(integrate.onvifPresent == (onvif || inRootNamespace.contains(QStringLiteral("ONVIF"))));
            }
        }
    }
    if (integrateCode != CodeSuccess)
        FUZZ_CHECK(!integrate.cgiPresent && !integrate.onvifPresent);
    // Written again, the document holds no character XML does not allow: where a value read holds one there is none.
    // Read whole: QString::fromUtf8 of a QByteArray stops at its first zero.
    const auto whole = [](const QByteArray &utf8) { return QString::fromUtf8(utf8.constData(), utf8.size()); };
    const QString rebuilt = whole(NetworkIntegrate::build(integrate));
    FUZZ_CHECK(!holdsForbidden(rebuilt) && !holdsHalfPair(rebuilt));
    FUZZ_CHECK(rebuilt.isEmpty()
               == holdsForbidden(whole(integrate.cgiEnable + integrate.certificateType + integrate.onvifEnable)));
    return 0;
}

namespace {

// The text the DOM reader alone decodes bytes to, a block at a time as its input reads them.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
QString decodedByTheDomReaderAlone(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QXmlInputSource input(&buffer);
    QString text;
    for (QString block = input.data(); !block.isEmpty(); block = input.data()) {
        text += block;
        input.fetchData();
    }
    return text;
}
QT_WARNING_POP

// The document without the texts the DOM reader alone drops wherever they stand: every one that is only white space
// as Qt counts it (U+000B and U+00A0 among it). The bounded reader drops white space as XML counts it (space, tab,
// line end) between elements, and keeps the text of an element that holds no element as it stands, as a conforming
// parser does.
void dropWhiteSpaceTexts(QDomNode node)
{
    QVector<QDomNode> pending{node};
    while (!pending.isEmpty()) {
        const QDomNode next = pending.takeLast();
        for (QDomNode child = next.firstChild(); !child.isNull();) {
            const QDomNode following = child.nextSibling();
            if (child.isText() && !child.isCDATASection() && child.nodeValue().simplified().isEmpty())
                child.parentNode().removeChild(child);
            else
                pending.append(child);
            child = following;
        }
    }
}

// A text the bounded reader does not refuse reads exactly as the DOM reader alone reads it: the same verdict, the same
// document, the same message; but for what the bounded reader reads as XML says and the DOM reader does not (line
// ends, white space in attribute values, references beyond U+FFFF), so texts that may hold those are passed over here
// and held against a conforming parser below, for texts of white space, which the DOM reader alone drops
// wherever they stand (see dropWhiteSpaceTexts), and for a raw character XML does not allow that the bounded reader
// refuses and the DOM reader alone takes. Only then is the DOM reader alone given the text: the bounded
// reader's parse is the DOM reader's, so it reached no element deeper and no entity declaration that the plain one
// would meet first.
void readsAsTheDomReaderAlone(const QByteArray &bytes)
{
    if (bytes.contains('\r') || bytes.contains('\t') || bytes.contains('\n') || bytes.contains("&#"))
        return;
    // A declaration the DOM reader's input does not see whole within its first block it takes for none.
    const bool decodedAlike = BoundedXmlReader::decodesTo(bytes, decodedByTheDomReaderAlone(bytes));
    BoundedXmlReader::Limits shallow;
    shallow.maxDepth = 8;
    const QString text = QString::fromUtf8(bytes);
    for (const BoundedXmlReader::Limits &limits : {BoundedXmlReader::Limits(), shallow}) {
        for (const bool decoded : {false, true}) {
            QDomDocument bounded;
            QString error;
            if (!decoded && !decodedAlike)
                continue;
            const BoundedXmlReader::Result result = decoded ? BoundedXmlReader::read(text, bounded, &error, limits)
                                                            : BoundedXmlReader::read(bytes, bounded, &error, limits);
            // A raw U+FFFE or U+FFFF, which the DOM reader alone takes for the end of the text, and a raw character XML
            // does not allow in the document type, which it keeps.
            if (BoundedXmlReader::refused(result) || error.contains(QLatin1String(", a character XML does not allow,")))
                continue;
            QDomDocument plain;
            QString message;
            int line = 0;
            int column = 0;
            const bool read = decoded ? plain.setContent(text, &message, &line, &column)
                                      : plain.setContent(bytes, &message, &line, &column);
            FUZZ_CHECK(read == (result == BoundedXmlReader::Result::Ok));
            dropWhiteSpaceTexts(bounded);
            if (read)
                FUZZ_CHECK(bounded.toByteArray(1) == plain.toByteArray(1));
            else
                FUZZ_CHECK(error == QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column));
        }
    }
}

// A child element of the root as Qt's stream reader reads it with namespaces.
struct RootChild
{
    QString qualifiedName;
    QString localName;
    bool inRootNamespace = false;
};

// The root's child elements in order; false where the stream reader does not read the text.
bool rootChildren(const QByteArray &bytes, QVector<RootChild> &children)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    QString rootNamespace;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (++depth == 1)
                rootNamespace = reader.namespaceUri().toString();
            else if (depth == 2)
                children.append({reader.qualifiedName().toString(), reader.name().toString(),
                                 reader.namespaceUri() == rootNamespace});
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    return !reader.hasError();
}

// The local names of the root's children in the root's namespace; false where the stream reader does not read the
// text.
bool childrenInRootNamespace(const QByteArray &bytes, QStringList &localNames)
{
    QVector<RootChild> children;
    if (!rootChildren(bytes, children))
        return false;
    for (const RootChild &child : children) {
        if (child.inRootNamespace)
            localNames << child.localName;
    }
    return true;
}

// Which of the children a lookup of `name` means: the first of that local name in the root's namespace, else the
// first of that name as written; -1 for none.
int meantChild(const QVector<RootChild> &children, const QString &name)
{
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i).inRootNamespace && children.at(i).localName == name)
            return i;
    }
    for (int i = 0; i < children.size(); ++i) {
        if (children.at(i).qualifiedName == name)
            return i;
    }
    return -1;
}

// The root's children, each marked with its place as read, looked up by every local and qualified name among them,
// in the order read and in reverse order: each lookup finds the child it means in that order. The DOM is written
// with the marks (and the children reversed) by the DOM's own writer and read again; a text that does not read again
// so, or whose children the stream reader names otherwise, is passed over.
void lookupIgnoresTheOrder(const QByteArray &bytes)
{
    QVector<RootChild> children;
    QDomDocument document;
    if (!rootChildren(bytes, children) || children.isEmpty()
        || BoundedXmlReader::read(bytes, document) != BoundedXmlReader::Result::Ok)
        return;
    const QString mark = QStringLiteral("fuzz-place");
    QDomElement root = document.documentElement();
    QVector<QDomElement> elements;
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (elements.size() == children.size() || child.tagName() != children.at(elements.size()).qualifiedName)
            return;
        child.setAttribute(mark, elements.size());
        elements.append(child);
    }
    if (elements.size() != children.size())
        return;
    QStringList names;
    for (const RootChild &child : children)
        names << child.localName << child.qualifiedName;
    names.removeDuplicates();
    for (const bool reversed : {false, true}) {
        if (reversed) {
            for (int i = elements.size() - 1; i >= 0; --i)
                root.appendChild(elements.at(i));
            std::reverse(children.begin(), children.end());
        }
        kalui::GenericDS tree;
        if (!tree.loadXmlString(document.toString(-1)))
            return;
        for (const QString &name : names.mid(0, 64)) {
            const int meant = meantChild(children, name);
            const kalui::GenericDS found = tree.findChild(name);
            FUZZ_CHECK(found.isEmpty() == (meant < 0));
            if (meant >= 0)
                FUZZ_CHECK(found.GetAttribute(mark) == QString::number(reversed ? children.size() - 1 - meant : meant));
        }
    }
}

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Values as a conforming parser (Qt's stream reader) reads them, wherever it reads the text at all and the text has no
// document type: every element in document order with the same attribute values, and every element that holds no
// element with the same text (comments and instructions beside it), but for an empty element's indentation: text
// of white space alone with a line end, outside a text section, which the reader drops where it is literal and keeps
// where it is written by reference (only a text without references must read empty then). Inside an element that
// holds text beside elements nothing is dropped: such an element holds all its text, and an empty element's
// indentation within it stays. Nor is anything dropped where xml:space="preserve" holds (set on an element, for it and
// those within it up to one that says "default"): an element all of whose elements it holds for holds all its text.
// A text that holds a raw character XML does not allow is passed over: a conforming parser refuses it, but the stream
// reader drops a NUL after "]]" without a word (the reader keeps it, and the writer refuses it).
void readsAsAConformingParser(const QByteArray &bytes)
{
    QDomDocument bounded;
    if (BoundedXmlReader::read(bytes, bounded) != BoundedXmlReader::Result::Ok
        || holdsForbidden(BoundedXmlReader::codecOf(bytes)->toUnicode(bytes)))
        return;
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    struct Open
    {
        QDomElement element;
        QString text;
        bool leaf = true;
        bool section = false;   // text in a text section
        bool data = false;      // text other than white space, or a text section
        QString all;            // its text and that of every element within it
        QVector<int> pending;   // leaves of indentation within it, kept where an element they stand in holds text
        bool preserves = false; // xml:space="preserve" holds for it
        bool whole = false;     // and for every element within it
    };
    QVector<Open> open;
    QDomElement next = bounded.documentElement();
    QVector<QPair<QDomElement, QString>> leaves;
    QVector<int> dropped;
    QVector<QPair<QDomElement, QString>> mixed;     // elements that hold text beside elements, with all their text
    QVector<QPair<QDomElement, QString>> preserved; // elements of white space kept throughout, with all their text
    bool differs = false;
    const auto following = [](QDomElement element) {
        if (!element.firstChildElement().isNull())
            return element.firstChildElement();
        for (; !element.isNull(); element = element.parentNode().toElement()) {
            if (!element.nextSiblingElement().isNull())
                return element.nextSiblingElement();
        }
        return QDomElement();
    };
    const auto close = [&](Open closed) {
        const bool indentation = !closed.section && closed.text.contains(QLatin1Char('\n'))
            && std::all_of(closed.text.cbegin(), closed.text.cend(), isXmlSpace);
        if (closed.leaf && indentation && !closed.preserves)
            closed.pending.append(leaves.size());
        if (!closed.leaf && closed.whole)
            preserved.append({closed.element, closed.all});
        if (closed.leaf)
            leaves.append({closed.element, closed.text});
        if (!closed.leaf && closed.data) {
            mixed.append({closed.element, closed.all});
            closed.pending.clear();
        }
        if (open.isEmpty()) {
            dropped += closed.pending;
            return;
        }
        open.last().all += closed.all;
        open.last().pending += closed.pending;
        open.last().whole = open.last().whole && closed.whole;
    };
    while (!reader.atEnd() && !differs) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return;
        case QXmlStreamReader::StartElement: {
            if (next.isNull() || next.tagName() != reader.qualifiedName()) {
                differs = true;
                break;
            }
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                differs = differs || next.attribute(attribute.qualifiedName().toString()) != attribute.value();
            if (!open.isEmpty())
                open.last().leaf = false;
            bool preserves = !open.isEmpty() && open.last().preserves;
            if (reader.attributes().hasAttribute(QStringLiteral("xml:space"))) {
                const QStringRef space = reader.attributes().value(QStringLiteral("xml:space"));
                preserves = space == QLatin1String("preserve") || (preserves && space != QLatin1String("default"));
            }
            open.append({next, QString(), true, false, false, QString(), {}, preserves, preserves});
            next = following(next);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty())
                close(open.takeLast());
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                const QStringRef text = reader.text();
                open.last().text += text;
                open.last().all += text;
                open.last().section = open.last().section || reader.isCDATA();
                open.last().data = open.last().data
                    || (reader.isCDATA() ? !text.isEmpty() : !std::all_of(text.cbegin(), text.cend(), isXmlSpace));
            }
            break;
        default:
            break;
        }
    }
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return;
    FUZZ_CHECK(!differs);
    // Indentation no element holding text stands around: dropped where it is literal.
    for (const int leaf : dropped) {
        if (bytes.contains("&#"))
            leaves[leaf].first = QDomElement();
        else
            leaves[leaf].second.clear();
    }
    for (const auto &leaf : leaves) {
        if (!leaf.first.isNull())
            FUZZ_CHECK(leaf.first.text() == leaf.second);
    }
    for (const auto &element : mixed)
        FUZZ_CHECK(element.first.text() == element.second);
    for (const auto &element : preserved)
        FUZZ_CHECK(element.first.text() == element.second);
}

} // namespace
